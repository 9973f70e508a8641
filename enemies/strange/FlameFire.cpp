/*
 * Runs a timed burst whose only shared state is isFiring: Fire sets it, and either the first
 * contact with the player or Stopped clears it.
 */
#include "enemies/strange/FlameFire.h"

#include "player/Player.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/physics/Collider.h"
#include "session/SoundManager.h"

void FlameFire::awake() {
    anim = entity().get<rt::Animator>();
    startRoutine(FireRateCo());
}

// A new rate takes effect from the next burst.
rt::Routine FlameFire::FireRateCo() {
    for (;;) {
        // The wait comes first, so the first burst follows a full fireRate after waking.
        co_await rt::seconds(fireRate);
        Fire();
    }
}

void FlameFire::Fire() {
    if (anim) anim->setTrigger("fire");
    SoundManager::PlaySfx(soundFire);
    isFiring = true;
}

void FlameFire::onTriggerStay(rt::Collider& other) {
    if (!isFiring) return;
    auto* hero = other.entity().get<Player>();
    if (!hero) return;
    isFiring = false;
    hero->TakeDamage(damageToPlayer, {0, 0}, &entity(), {0, 0, 0});
}
