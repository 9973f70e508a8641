/*
 * Binds the boss's members to string names in the type registry, so that code knowing only a name
 * can reach them. The settings come first, then the state worth watching, then the calls that can
 * be made by name.
 */
#include "bosses/hogrider/HogriderRegistration.h"

#include "bosses/BossManager.h"
#include "bosses/hogrider/BOSS_HOGRIDER.h"
#include "runtime/core/TypeRegistry.h"

void registerHogriderBoss(rt::TypeRegistry& r) {
    using B = BOSS_HOGRIDER;
    // The strings are the keys: a C++ member can be renamed freely if its string stays. velocity,
    // velocityXSmoothing, _direction and healthBar are not registered. currentHealth is, but start
    // overwrites it with health, so health is the one to set for a tougher boss.
    r.add<B>("BOSS_HOGRIDER")
        .inherits<BossManager>()
        .field("walkSpeed", &B::walkSpeed)
        .field("runningSpeed", &B::runningSpeed)
        .field("health", &B::health)
        .field("healthBarOffset", &B::healthBarOffset)
        .field("gravity", &B::gravity)
        .field("_eqTime", &B::_eqTime)
        .field("_eqSpeed", &B::_eqSpeed)
        .field("_eqSize", &B::_eqSize)
        .field("attackSound", &B::attackSound)
        .field("deadSound", &B::deadSound)
        .field("hurtSound", &B::hurtSound)
        .field("detectSound", &B::detectSound)
        .field("hitWallSound", &B::hitWallSound)
        .field("minDelay", &B::minDelay)
        .field("maxDelay", &B::maxDelay)
        .field("stunningTime", &B::stunningTime)
        .field("hitWallFX", &B::hitWallFX)
        .field("stunningFX", &B::stunningFX)
        .field("dieExplosionFX", &B::dieExplosionFX)
        .field("dieExplosionSize", &B::dieExplosionSize)
        .field("dieExplosionSound", &B::dieExplosionSound)
        // What a level designer watches while tuning the fight.
        .field("currentHealth", &B::currentHealth)
        .field("isDead", &B::isDead)
        .field("moving", &B::moving)
        .field("isRunning", &B::isRunning)
        .field("isPlaying", &B::isPlaying)
        .field("isWaitingAttack", &B::isWaitingAttack)
        .operation("Play", &B::Play)
        .operation("Flip", &B::Flip)
        .operation("LookAtPlayer", &B::LookAtPlayer);
}
