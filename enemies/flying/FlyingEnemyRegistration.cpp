/*
 * Makes ten behaviours known to the type registry, tying each class and its listed members to
 * string names. registerFlyingEnemies is the one entry point; it runs two local helpers that share
 * no state beyond the registry passed in. The strings are written apart from the C++ identifiers,
 * so renaming a member does not change the name it is registered under.
 */
#include "enemies/flying/FlyingEnemyRegistration.h"

#include "enemies/EnemyAI.h"
#include "enemies/flying/BirdAI.h"
#include "enemies/flying/BirdDetectPlayerHelper.h"
#include "enemies/flying/FireBallAI.h"
#include "enemies/flying/FishAI.h"
#include "enemies/flying/HelicopterController.h"
#include "enemies/flying/MonsterFish.h"
#include "enemies/flying/MonsterFishDetect.h"
#include "enemies/flying/MonsterUpDown.h"
#include "enemies/flying/SimpleChasePlayer.h"
#include "enemies/flying/SimpleFlyingEnemy.h"
#include "runtime/core/TypeRegistry.h"

namespace {

void registerPatrollers(rt::TypeRegistry& r) {
    // Run-time state such as currentHealth, isDead and isStop is registered beside the settings,
    // and the two operations expose member functions by name.
    r.add<SimpleFlyingEnemy>("SimpleFlyingEnemy")
        .field("dieBehavior", &SimpleFlyingEnemy::dieBehavior)
        .field("minX", &SimpleFlyingEnemy::minX)
        .field("maxX", &SimpleFlyingEnemy::maxX)
        .field("minY", &SimpleFlyingEnemy::minY)
        .field("maxY", &SimpleFlyingEnemy::maxY)
        .field("speedX", &SimpleFlyingEnemy::speedX)
        .field("speedY", &SimpleFlyingEnemy::speedY)
        .field("isMovingRight", &SimpleFlyingEnemy::isMovingRight)
        .field("isMovingTop", &SimpleFlyingEnemy::isMovingTop)
        .field("health", &SimpleFlyingEnemy::health)
        .field("healthBarOffset", &SimpleFlyingEnemy::healthBarOffset)
        .field("DestroyEffect", &SimpleFlyingEnemy::DestroyEffect)
        .field("soundHit", &SimpleFlyingEnemy::soundHit)
        .field("soundDead", &SimpleFlyingEnemy::soundDead)
        .field("makeDamage", &SimpleFlyingEnemy::makeDamage)
        .field("rateDamage", &SimpleFlyingEnemy::rateDamage)
        .field("currentHealth", &SimpleFlyingEnemy::currentHealth)
        .field("isDead", &SimpleFlyingEnemy::isDead)
        .field("isStop", &SimpleFlyingEnemy::isStop)
        .operation("IOnStopMovingOn", &SimpleFlyingEnemy::IOnStopMovingOn)
        .operation("IOnStopMovingOff", &SimpleFlyingEnemy::IOnStopMovingOff);
    // Just the bird's own fields are listed, with inherits naming EnemyAI as the base. animator
    // and _directionFace have no entry: awake looks up the first, and chase works out the second
    // afresh before using it.
    r.add<BirdAI>("BirdAI")
        .inherits<EnemyAI>()
        .field("chasePlayer", &BirdAI::chasePlayer)
        .field("chaseSpeed", &BirdAI::chaseSpeed)
        .field("offsetPlayerY", &BirdAI::offsetPlayerY)
        .field("finishDistance", &BirdAI::finishDistance)
        .field("hitEventName", &BirdAI::hitEventName)
        .field("deadEventName", &BirdAI::deadEventName)
        .field("isChasing", &BirdAI::isChasing);
    // With bird left unset, the trigger handler returns early and no chase starts.
    r.add<BirdDetectPlayerHelper>("BirdDetectPlayerHelper").field("bird", &BirdDetectPlayerHelper::bird);
    // If allowMoving is already true at the start, the helicopter follows and bombs without having
    // to see the character first. It then does not hold the camera either, as that happens only in
    // the step that spots the character.
    r.add<HelicopterController>("HelicopterController")
        .field("health", &HelicopterController::health)
        .field("bomb", &HelicopterController::bomb)
        .field("dropRate", &HelicopterController::dropRate)
        .field("soundDestroy", &HelicopterController::soundDestroy)
        .field("speed", &HelicopterController::speed)
        .field("explosionFX", &HelicopterController::explosionFX)
        .field("lastDropTime", &HelicopterController::lastDropTime)
        .field("allowMoving", &HelicopterController::allowMoving);
}

void registerWaterAndPits(rt::TypeRegistry& r) {
    // Attack and Dead are registered as operations, so callers can reach them by these strings as
    // well as from C++; changing a string breaks any caller that uses it.
    r.add<MonsterFish>("MonsterFish")
        .field("Attackdirection", &MonsterFish::Attackdirection)
        .field("AttackForce", &MonsterFish::AttackForce)
        .field("delayAttack", &MonsterFish::delayAttack)
        .field("soundAttack", &MonsterFish::soundAttack)
        .field("soundDead", &MonsterFish::soundDead)
        .field("deadFx", &MonsterFish::deadFx)
        .field("scoreRewarded", &MonsterFish::scoreRewarded)
        .field("rotation", &MonsterFish::rotation)
        .operation("Attack", &MonsterFish::Attack)
        .operation("Dead", &MonsterFish::Dead);
    r.add<MonsterFishDetect>("MonsterFishDetect").field("monster", &MonsterFishDetect::monster);
    // These three are the values FishAI passes to breakOneHitTarget when it is hit.
    r.add<FishAI>("FishAI")
        .field("DestroyEffect", &FishAI::DestroyEffect)
        .field("deadSound", &FishAI::deadSound)
        .field("deadSoundVolume", &FishAI::deadSoundVolume);
    r.add<MonsterUpDown>("MonsterUpDown")
        .field("destroyFX", &MonsterUpDown::destroyFX)
        .field("deadSound", &MonsterUpDown::deadSound);
    // oldY has no entry because a stored value would be lost: awake overwrites it with the
    // entity's current height.
    r.add<FireBallAI>("FireBallAI").field("isKillByProjectile", &FireBallAI::isKillByProjectile);
    r.add<SimpleChasePlayer>("SimpleChasePlayer")
        .field("speed", &SimpleChasePlayer::speed)
        .field("soundShowUp", &SimpleChasePlayer::soundShowUp)
        .field("image", &SimpleChasePlayer::image)
        .field("endPoint", &SimpleChasePlayer::endPoint)
        .field("sound", &SimpleChasePlayer::sound)
        .field("isMovingBack", &SimpleChasePlayer::isMovingBack);
}

}  // namespace

// A further flying enemy needs its own add in one of these two helpers to be registered from here.
void registerFlyingEnemies(rt::TypeRegistry& r) {
    registerPatrollers(r);
    registerWaterAndPits(r);
}
