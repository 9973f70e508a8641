#pragma once
#include <string>

#include "runtime/core/Behaviour.h"

/// A menu button that loads a named scene that is not a numbered level (a test or demo scene).
class OpenScene final : public rt::Behaviour {
public:
    std::string sceneName = "scene name";

    /// Loads `sceneName` through the main menu, outside the numbered levels.
    void Open();
};
