/*
 * Publishes itself as the shared instance on awake and toggles one panel, which start closes.
 */
#include "menus/NotEnoughCoins.h"

#include "runtime/core/Entity.h"

NotEnoughCoins* NotEnoughCoins::Instance = nullptr;

void NotEnoughCoins::awake() { Instance = this; }

void NotEnoughCoins::onDestroy() {
    // A newer instance may already hold the slot, so only its own pointer is cleared.
    if (Instance == this) Instance = nullptr;
}

void NotEnoughCoins::start() { Close(); }

void NotEnoughCoins::ShowUp() {
    if (rt::Entity* panel = Panel.get()) panel->setActive(true);
}

void NotEnoughCoins::Close() {
    if (rt::Entity* panel = Panel.get()) panel->setActive(false);
}
