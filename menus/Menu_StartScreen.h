#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// Names the level on the start panel.
class Menu_StartScreen final : public rt::Behaviour {
public:
    rt::EntityRef worldTxt;  ///< Text

    void start() override;
};
