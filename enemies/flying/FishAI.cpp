/*
 * Damage, force and instigator are ignored, so even a hit of 0 goes to breakOneHitTarget.
 */
#include "enemies/flying/FishAI.h"

#include "enemies/flying/OneHitTarget.h"

void FishAI::TakeDamage(int /*damage*/, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) {
    breakOneHitTarget(entity(), DestroyEffect, true, deadSound, deadSoundVolume);
}
