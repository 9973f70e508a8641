#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// Shows and hides the main menu's help overlay (hidden when the menu starts).
class MainMenuHelper final : public rt::Behaviour {
public:
    rt::EntityRef Helper;

    void ShowHelper();
    void HideHelper();

    void start() override;
};
