/*
 * Supplies the base class's loop with a strict distance test: a character exactly
 * playDistancePlayer away is already out of hearing.
 */
#include "session/PlaySoundWhenPlayerInRange.h"

#include "runtime/core/Entity.h"

bool PlaySoundWhenPlayerInRange::audible(const rt::Entity* character) {
    return character && rt::Vec3::distance(entity().position(), character->position()) < playDistancePlayer;
}
