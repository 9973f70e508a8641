/*
 * Holds its targets' behaviours disabled from awake, and the entities inactive too if so
 * configured, until the first contact with the player activates both. isWorked makes later
 * contacts do nothing, and targets that are gone are skipped.
 */
#include "level/TriggerObstacles.h"

#include "runtime/core/Entity.h"

namespace {

void enableBehaviours(rt::Entity& target, bool enabled) {
    for (const auto& b : target.behaviours()) b->setEnabled(enabled);
}

}  // namespace

void TriggerObstacles::awake() {
    for (const rt::EntityRef& target : targets) {
        if (!target) continue;
        enableBehaviours(*target, false);
        target->setActive(!disableTargetOnStart);
    }
    isWorked = false;
}

void TriggerObstacles::OnContactPlayer() {
    if (isWorked) return;
    for (const rt::EntityRef& target : targets) {
        if (!target) continue;
        target->setActive(true);
        enableBehaviours(*target, true);
    }
    isWorked = true;
}
