/*
 * Describes this group of enemy and hazard classes to the global type registry, so their members
 * can be reached by name. One public function passes the registry to a helper for each family, and
 * each helper adds its classes as a chain of fields and operations. Fields cover both configured
 * values and some run-time state, while operations are methods taking no arguments, several of
 * them animation key frames. The name in quotes and the member pointer are separate: renaming a
 * member stops the build here, but a changed string compiles without complaint.
 */
#include "enemies/strange/StrangeEnemyRegistration.h"

#include "enemies/strange/DetectMonsterFalling.h"
#include "enemies/strange/EnemyHideAndShow.h"
#include "enemies/strange/EnemyHitAndHide.h"
#include "enemies/strange/EnemyJumping.h"
#include "enemies/strange/EnemySpider.h"
#include "enemies/strange/EnemyTank.h"
#include "enemies/strange/FireEvil.h"
#include "enemies/strange/FlameFire.h"
#include "enemies/strange/MonsterIV.h"
#include "enemies/strange/MonsterSimpleAI.h"
#include "enemies/strange/MonsterSnail.h"
#include "enemies/strange/Turret.h"
#include "runtime/core/TypeRegistry.h"

namespace {

// Besides the configured values, this lists currentHealth, isMoving and isDead. The two end points
// are left out because awake works them out from the start position and the local offsets, and the
// health bar because awake makes it.
void registerSpider(rt::TypeRegistry& r) {
    r.add<EnemySpider>("EnemySpider")
        .field("attackType", &EnemySpider::attackType)
        .field("speedDown", &EnemySpider::speedDown)
        .field("speedUp", &EnemySpider::speedUp)
        .field("waitAtBottom", &EnemySpider::waitAtBottom)
        .field("waitAtTop", &EnemySpider::waitAtTop)
        .field("health", &EnemySpider::health)
        .field("healthBarOffset", &EnemySpider::healthBarOffset)
        .field("localUpPoint", &EnemySpider::localUpPoint)
        .field("localDownPoint", &EnemySpider::localDownPoint)
        .field("soundAttack", &EnemySpider::soundAttack)
        .field("soundHit", &EnemySpider::soundHit)
        .field("soundDie", &EnemySpider::soundDie)
        .field("lineRen", &EnemySpider::lineRen)
        .field("currentHealth", &EnemySpider::currentHealth)
        .field("isMoving", &EnemySpider::isMoving)
        .field("isDead", &EnemySpider::isDead);
}

// The gun of the tank and the turret, each under its own name.
template <class T> void registerGun(rt::TypeBuilder<T>& g) {
    // A template lets both gun classes share one list, since every member named here is looked up
    // in T. A class without one of them fails to compile. The string "noralBulletSpeed" follows
    // the member's own spelling, so the two have to be changed together.
    g.field("health", &T::health)
        .field("explosionFX", &T::explosionFX)
        .field("normalDamage", &T::normalDamage)
        .field("normalPoint", &T::normalPoint)
        .field("normalBullet", &T::normalBullet)
        .field("noralBulletSpeed", &T::noralBulletSpeed)
        .field("normalNumberBulletsRound", &T::normalNumberBulletsRound)
        .field("normalBulletRate2Bullets", &T::normalBulletRate2Bullets)
        .field("normalGunRate", &T::normalGunRate)
        .field("normalSound", &T::normalSound)
        .field("isWorking", &T::isWorking);
}

void registerGuns(rt::TypeRegistry& r) {
    // The builder is kept in a variable so that registerGun can add the shared gun fields to it
    // before the tank's own are chained on.
    auto tank = r.add<EnemyTank>("EnemyTank");
    registerGun(tank);
    // The goal, moveToTarget, is not listed, as awake derives it from the start position and
    // moveToLocalPointX. The flags allowMoving and finishMoving are, and together they give the
    // tank's stage.
    tank.field("allowMoving", &EnemyTank::allowMoving)
        .field("speed", &EnemyTank::speed)
        .field("moveToLocalPointX", &EnemyTank::moveToLocalPointX)
        .field("soundHit", &EnemyTank::soundHit)
        .field("soundDestroy", &EnemyTank::soundDestroy)
        .field("finishMoving", &EnemyTank::finishMoving);
    auto turret = r.add<Turret>("Turret");
    registerGun(turret);
    // Only what the turret has beyond the shared gun list goes here. A field common to both guns
    // belongs in registerGun, or the tank would miss it.
    turret.field("fixedCamera", &Turret::fixedCamera)
        .field("aimPlayer", &Turret::aimPlayer)
        .field("gunObj", &Turret::gunObj);
}

// Groups the hopping enemy with the two that hide. The hopper names Enemy as its base and lists
// just its own members, whereas the other two spell out their health and bar settings themselves.
void registerHiders(rt::TypeRegistry& r) {
    // The direction is left out because awake sets it from moveRightFirst. AnimJump has to be
    // reachable by name, as JumpCo only fires a trigger and the leap itself happens in that key
    // frame.
    r.add<EnemyJumping>("EnemyJumping")
        .inherits<Enemy>()
        .field("jumpForce", &EnemyJumping::jumpForce)
        .field("moveRightFirst", &EnemyJumping::moveRightFirst)
        .field("jumpSound", &EnemyJumping::jumpSound)
        .field("waitMin", &EnemyJumping::waitMin)
        .field("waitMax", &EnemyJumping::waitMax)
        .operation("AnimJump", &EnemyJumping::AnimJump);
    // These operations cover turning and target checks as well as the throw, so each can be called
    // by name without the caller knowing the class.
    r.add<EnemyHideAndShow>("EnemyHideAndShow")
        .field("health", &EnemyHideAndShow::health)
        .field("healthBarOffset", &EnemyHideAndShow::healthBarOffset)
        .field("hitFX", &EnemyHideAndShow::hitFX)
        .field("currentHealth", &EnemyHideAndShow::currentHealth)
        .field("isDead", &EnemyHideAndShow::isDead)
        .field("isDetectedPlayer", &EnemyHideAndShow::isDetectedPlayer)
        .operation("CheckTargetAndFlip", &EnemyHideAndShow::CheckTargetAndFlip)
        .operation("Flip", &EnemyHideAndShow::Flip)
        .operation("CheckTargetDirection", &EnemyHideAndShow::CheckTargetDirection)
        .operation("AnimThrow", &EnemyHideAndShow::AnimThrow);
    // The state listed is currentHealth, isAttacking and isDead; isDetectPlayer, velocity and the
    // bar are not. AnimThrow is the key frame that releases the projectile, so a changed name here
    // would break a call made by that string.
    r.add<EnemyHitAndHide>("EnemyHitAndHide")
        .field("dieBehavior", &EnemyHitAndHide::dieBehavior)
        .field("showRandomMin", &EnemyHitAndHide::showRandomMin)
        .field("showRandomMax", &EnemyHitAndHide::showRandomMax)
        .field("projectile", &EnemyHitAndHide::projectile)
        .field("throwPoint", &EnemyHitAndHide::throwPoint)
        .field("DestroyEffect", &EnemyHitAndHide::DestroyEffect)
        .field("health", &EnemyHitAndHide::health)
        .field("healthBarOffset", &EnemyHitAndHide::healthBarOffset)
        .field("soundHit", &EnemyHitAndHide::soundHit)
        .field("soundDead", &EnemyHitAndHide::soundDead)
        .field("soundThrow", &EnemyHitAndHide::soundThrow)
        .field("currentHealth", &EnemyHitAndHide::currentHealth)
        .field("isAttacking", &EnemyHitAndHide::isAttacking)
        .field("isDead", &EnemyHitAndHide::isDead)
        .operation("Flip", &EnemyHitAndHide::Flip)
        .operation("DestroyObject", &EnemyHitAndHide::DestroyObject)
        .operation("AnimThrow", &EnemyHitAndHide::AnimThrow);
}

// Both walkers take EnemyAI as their base and add only their own settings. HitEvent and Dead are
// overrides reached through virtual calls and are not listed, while OnRespawn is also offered by
// name.
void registerWalkers(rt::TypeRegistry& r) {
    r.add<MonsterSnail>("MonsterSnail")
        .inherits<EnemyAI>()
        .field("anim", &MonsterSnail::anim)
        .field("timeBackToAlive", &MonsterSnail::timeBackToAlive)
        .operation("OnRespawn", &MonsterSnail::OnRespawn);
    r.add<MonsterSimpleAI>("MonsterSimpleAI")
        .inherits<EnemyAI>()
        .field("animator", &MonsterSimpleAI::animator)
        .field("hitEventName", &MonsterSimpleAI::hitEventName)
        .field("deadEventName", &MonsterSimpleAI::deadEventName)
        .operation("OnRespawn", &MonsterSimpleAI::OnRespawn);
}

// Covers the hanging monster with its trigger, the flame spirit and the flame jet. None of them
// names a base class here, so each chain is the full list for its class.
void registerHazards(rt::TypeRegistry& r) {
    // Dead is offered rather than TakeDamage: it needs no arguments, and its isDead check makes
    // repeated calls harmless.
    r.add<MonsterIV>("MonsterIV")
        .field("soundDead", &MonsterIV::soundDead)
        .field("deadFx", &MonsterIV::deadFx)
        .field("scoreRewarded", &MonsterIV::scoreRewarded)
        .field("linePoint", &MonsterIV::linePoint)
        .field("isDead", &MonsterIV::isDead)
        .operation("Dead", &MonsterIV::Dead);
    r.add<DetectMonsterFalling>("DetectMonsterFalling")
        .field("monsterIV", &DetectMonsterFalling::monsterIV)
        .field("soundShowUp", &DetectMonsterFalling::soundShowUp);
    // The start position is not listed, since awake records it afresh for each spirit.
    r.add<FireEvil>("FireEvil")
        .field("speed", &FireEvil::speed)
        .field("showUpSound", &FireEvil::showUpSound)
        .field("deadSound", &FireEvil::deadSound)
        .field("timeLive", &FireEvil::timeLive);
    // Stopped matters as much as Fire: a burst that burns nobody is ended only by that call, and
    // without it the jet would go on burning whoever touched it later.
    r.add<FlameFire>("FlameFire")
        .field("fireRate", &FlameFire::fireRate)
        .field("damageToPlayer", &FlameFire::damageToPlayer)
        .field("soundFire", &FlameFire::soundFire)
        .field("isFiring", &FlameFire::isFiring)
        .operation("Fire", &FlameFire::Fire)
        .operation("Stopped", &FlameFire::Stopped);
}

}  // namespace

// Call this before anything looks these classes up by name. No class is added by two helpers, so a
// new one goes into a single family. Enemy and EnemyAI are named as bases but are not added here.
void registerStrangeEnemyBehaviours() {
    rt::TypeRegistry& r = rt::TypeRegistry::global();
    registerSpider(r);
    registerGuns(r);
    registerHiders(r);
    registerWalkers(r);
    registerHazards(r);
}
