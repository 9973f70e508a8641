/*
 * Starts a living bird's chase by setting its isChasing flag; nothing here clears it, so leaving
 * the trigger does not end the dive.
 */
#include "enemies/flying/BirdDetectPlayerHelper.h"

#include "enemies/flying/BirdAI.h"
#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/physics/Collider.h"

void BirdDetectPlayerHelper::onTriggerEnter(rt::Collider& other) {
    if (!other.entity().get<Player>() || !bird) return;
    BirdAI* b = bird->get<BirdAI>();
    if (b && !b->isDead && b->chasePlayer) b->isChasing = true;
}
