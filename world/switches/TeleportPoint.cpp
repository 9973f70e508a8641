/*
 * Passes the pair its own position rather than the character's, because Teleport tells its ends
 * apart by an almost exact match; this entity must therefore stand exactly where its end does.
 */
#include "world/switches/TeleportPoint.h"

#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/physics/Collider.h"
#include "world/switches/SwitchHelpers.h"
#include "world/switches/Teleport.h"

namespace {
::Teleport* pairOf(const rt::EntityRef& e) { return e ? e->get<::Teleport>() : nullptr; }
}

void TeleportPoint::start() {
    if (!pairOf(Teleport)) logMisconfigured(entity(), "TeleportPoint", "needs its Teleport (an entity with a Teleport)");
}

void TeleportPoint::onTriggerEnter(rt::Collider& other) {
    Player* player = playerOf(&other.entity());
    ::Teleport* pair = pairOf(Teleport);
    if (player && player->isPlaying && pair) pair->TeleportPlayer(entity().position());
}
