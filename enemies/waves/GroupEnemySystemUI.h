#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// The HUD's wave messages: the warning while a wave's camera looks, and "clean" when it is over.
class GroupEnemySystemUI final : public rt::Behaviour {
public:
    /// The HUD's messages; set when they are created.
    static GroupEnemySystemUI* Instance;

    rt::EntityRef warning;
    rt::EntityRef clean;

    /// Shows (true) or hides the warning.
    void ShowWarning(bool show);
    /// Shows "clean"; both messages hide 2 s (game time) later.
    void ShowClean();
    /// Hides both messages.
    void DisableCo();

    void awake() override;
    void onDestroy() override;
};
