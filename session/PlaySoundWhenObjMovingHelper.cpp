/*
 * Detects movement by comparing the entity's position with the one stored at the previous check,
 * so start() must fill lastPos before the base class begins checking.
 */
#include "session/PlaySoundWhenObjMovingHelper.h"

#include "runtime/core/Entity.h"

void PlaySoundWhenObjMovingHelper::start() {
    lastPos = entity().position();
    ProximityLoopSound::start();
}

bool PlaySoundWhenObjMovingHelper::audible(const rt::Entity* character) {
    const rt::Vec3 position = entity().position();
    const bool moved = position != lastPos;
    lastPos = position;
    return moved && character && rt::Vec2::distance(position.xy(), character->position().xy()) < playDistancePlayer;
}
