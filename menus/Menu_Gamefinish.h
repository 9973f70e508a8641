#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// The level-complete panel: its buttons appear only once the panel runs.
class Menu_Gamefinish final : public rt::Behaviour {
public:
    rt::EntityRef Buttons;

    void awake() override;
    void start() override;
};
