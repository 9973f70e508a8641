/*
 * Runs a repeating check from the start of play until the game is over, switching each listed
 * entity by a square around the character. The list is filled once, at the start, unless it was
 * configured.
 */
#include "world/switches/SetActiveObjInRange.h"

#include <cmath>

#include "runtime/core/Entity.h"
#include "session/GameManager.h"

namespace {

constexpr float kCheckRate = 0.3f;  // seconds

// Skips an inactive child with all below it, so the check never switches on what was off at the
// start.
void collectActive(rt::Entity& e, std::vector<rt::EntityRef>& out) {
    for (rt::Entity* child : e.children()) {
        if (!child->activeSelf()) continue;
        out.push_back(child->ref());
        collectActive(*child, out);
    }
}

}  // namespace

void SetActiveObjInRange::start() {
    if (listObj.empty()) collectActive(entity(), listObj);
}

void SetActiveObjInRange::IPlay() {
    CheckDistance();
    invokeRepeating("CheckDistance", kCheckRate, kCheckRate);
}

void SetActiveObjInRange::IGameOver() { cancelInvoke("CheckDistance"); }

void SetActiveObjInRange::CheckDistance() {
    if (!GameManager::sessionPlaying()) return;
    const rt::Entity* player = GameManager::Instance->playerEntity();
    if (!player) return;
    const rt::Vec2 at = player->position().xy();
    for (const rt::EntityRef& ref : listObj) {
        rt::Entity* e = ref.get();
        if (!e) continue;
        const rt::Vec2 d = e->position().xy() - at;
        // At the default 20, offsets of 19 and 19 are on; exactly 20 in either is off.
        e->setActive(std::abs(d.x) < distanceActiveContainer && std::abs(d.y) < distanceActiveContainer);
    }
}
