/*
 * Switches two HUD objects on and off for the wave, reached through Instance; a delayed call hides
 * them after a clear.
 */
#include "enemies/waves/GroupEnemySystemUI.h"

#include "runtime/core/Entity.h"

namespace {
constexpr float kCleanSeconds = 2;
}  // namespace

GroupEnemySystemUI* GroupEnemySystemUI::Instance = nullptr;

void GroupEnemySystemUI::awake() {
    Instance = this;
    DisableCo();
}

void GroupEnemySystemUI::onDestroy() {
    // A newer instance may have taken the slot; it must not be cleared.
    if (Instance == this) Instance = nullptr;
}

void GroupEnemySystemUI::ShowWarning(bool show) {
    if (warning) warning->setActive(show);
}

void GroupEnemySystemUI::ShowClean() {
    if (clean) clean->setActive(true);
    // Restarts the countdown: shown at 0 s and again at 1.5 s, the message hides at 3.5 s, not at
    // 2 s.
    cancelInvoke("DisableCo");
    invoke("DisableCo", kCleanSeconds);
}

void GroupEnemySystemUI::DisableCo() {
    ShowWarning(false);
    if (clean) clean->setActive(false);
}
