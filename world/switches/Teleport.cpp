/*
 * Sends the character or an object from one end of a pair to the other, choosing the destination
 * by comparing the given position with the first end.
 */
#include "world/switches/Teleport.h"

#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "session/SoundManager.h"
#include "world/switches/SwitchHelpers.h"

namespace {
constexpr float kSameEnd = 1e-5f;  // the usual vector tolerance, units
}

// Checked once the level is built, when its references are set.
void Teleport::start() {
    if (!position1 || !position2) logMisconfigured(entity(), "Teleport", "needs both ends (position1 and position2)");
}

// Whatever isn't at `position1` counts as the second end: a caller 0.01 units off the first is
// sent to the first. Callers must therefore pass an end's own position.
rt::Entity* Teleport::otherEnd(rt::Vec3 from) const {
    if (!position1 || !position2) return nullptr;
    const bool atFirst = rt::Vec3::distance(position1->position(), from) < kSameEnd;
    return (atFirst ? position2 : position1).get();
}

void Teleport::TeleportPlayer(rt::Vec3 currentPos) {
    rt::Entity* to = otherEnd(currentPos);
    Player* player = levelPlayer();
    if (!to || !player) return;
    SoundManager::PlaySfx(sound);
    player->Teleport(to, teleportTimer);
}

void Teleport::TeleportObj(rt::Vec3 currentPos, rt::Entity* obj) {
    rt::Entity* to = otherEnd(currentPos);
    if (!to || !obj) return;
    SoundManager::PlaySfx(sound);
    // A second call for the same object is taken as its arrival: it stays put and is forgotten, so
    // its next entry sends it again.
    if (lastObj.get() == obj) {
        lastObj = {};
        return;
    }
    lastObj = obj->ref();
    obj->setPosition(to->position());
}
