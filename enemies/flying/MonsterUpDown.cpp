/*
 * Passes a hit of any size to breakOneHitTarget, with the effect left unturned and the sound at
 * full volume.
 */
#include "enemies/flying/MonsterUpDown.h"

#include "enemies/flying/OneHitTarget.h"

namespace {
constexpr float kFullVolume = 1;
}  // namespace

void MonsterUpDown::TakeDamage(int /*damage*/, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) {
    breakOneHitTarget(entity(), destroyFX, false, deadSound, kFullVolume);
}
