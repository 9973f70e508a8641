#pragma once
#include <string>

#include "runtime/core/Color.h"

/// A floating text made by the session's ShowFloatingText.
class ISessionFloatingText {
public:
    virtual ~ISessionFloatingText() = default;
    virtual void SetText(const std::string& text, rt::Color color) = 0;
};
