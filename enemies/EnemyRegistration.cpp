/*
 * Describes the enemy classes to the runtime's type registry, tying a text name to a pointer to
 * each listed data member or method. registerEnemyBehaviours is the single way in: it fetches the
 * global registry and hands it through the helpers in a fixed order, base types ahead of those
 * that inherit from them. Within a helper, add opens the entry for a class and the chained field
 * and operation calls fill it. No enemy is created or run here, and no default is set; starting
 * values stay with the member initialisers in the classes' headers. The compiler checks the member
 * pointers but not the texts, so a misspelt text still builds.
 */
#include "enemies/EnemyRegistration.h"

#include "enemies/AnimEventHelper.h"
#include "enemies/ArrowProjectile.h"
#include "enemies/ChasingStone.h"
#include "enemies/CheckTargetHelper.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyBomberAttack.h"
#include "enemies/EnemyCallMinion.h"
#include "enemies/EnemyGrounded.h"
#include "enemies/EnemyMeleeAttack.h"
#include "enemies/EnemyRangeAttack.h"
#include "enemies/EnemyThrowAttack.h"
#include "enemies/FallingProjectileBullet.h"
#include "enemies/FallingProjectileBulletBullet.h"
#include "enemies/HealthBarEnemyNew.h"
#include "enemies/PathedProjectile.h"
#include "enemies/PathedProjectileSpawner.h"
#include "enemies/ShakingHelper.h"
#include "enemies/SmartEnemyGrounded.h"
#include "enemies/SmartProjectileAttack.h"
#include "enemies/flying/FlyingEnemyRegistration.h"
#include "enemies/strange/StrangeEnemyRegistration.h"
#include "runtime/core/TypeRegistry.h"

// Enemy waves and spawners.
#include "enemies/waves/AutoSpawn.h"
#include "enemies/waves/GroupEnemySystem.h"
#include "enemies/waves/GroupEnemySystemUI.h"
#include "enemies/waves/MonsterTriggerHelper.h"

namespace {

// First of four helpers that fill the one Enemy entry through a shared builder. To offer another
// setting, add the member to Enemy and a line here. The text and the member are tied by this line
// alone: renaming the member stops the build until the pointer is changed, while the text can stay
// as it was for whatever already refers to it.
void registerEnemySetUp(rt::TypeBuilder<Enemy>& e) {
    e.field("startAction", &Enemy::startAction)
        .field("startBehavior", &Enemy::startBehavior)
        .field("attackType", &Enemy::attackType)
        .field("detectPlayerAct", &Enemy::detectPlayerAct)
        .field("dismissDetectPlayerAct", &Enemy::dismissDetectPlayerAct)
        .field("hitBehavior", &Enemy::hitBehavior)
        .field("dieBehavior", &Enemy::dieBehavior)
        .field("playerDieBehavior", &Enemy::playerDieBehavior)
        .field("spawnDelay", &Enemy::spawnDelay)
        .field("enemyType", &Enemy::enemyType)
        .field("anim", &Enemy::anim)
        .field("health", &Enemy::health)
        .field("gravity", &Enemy::gravity)
        .field("walkSpeed", &Enemy::walkSpeed)
        .field("runSpeed", &Enemy::runSpeed)
        .field("jumpShowUpForce", &Enemy::jumpShowUpForce)
        .field("onlyMoveWhenGrounded", &Enemy::onlyMoveWhenGrounded)
        .field("delayAttackWhenDetectPlayer", &Enemy::delayAttackWhenDetectPlayer)
        .field("dismissPlayerWhenStandSecond", &Enemy::dismissPlayerWhenStandSecond)
        .field("warningIconDetectPlayer", &Enemy::warningIconDetectPlayer)
        .field("chasingOffset", &Enemy::chasingOffset)
        .field("rushIntoPlayerSpeed", &Enemy::rushIntoPlayerSpeed)
        .field("waterLayer", &Enemy::waterLayer)
        .field("sockingTime", &Enemy::sockingTime)
        .field("playerLayer", &Enemy::playerLayer)
        .field("canBeFallDown", &Enemy::canBeFallDown)
        .field("waitingTurn", &Enemy::waitingTurn)
        .field("patrolLimitLeft", &Enemy::patrolLimitLeft)
        .field("patrolLimitRight", &Enemy::patrolLimitRight)
        .field("parachuteSpeedPercent", &Enemy::parachuteSpeedPercent)
        .field("parachuteObj", &Enemy::parachuteObj)
        .field("healthBarOffset", &Enemy::healthBarOffset);
}

// Holds more than looks. Beside the effects and sounds stand the switches and durations for
// freezing, burning and shock, such as canBeFreeze with timeFreeze. The operations UnFreeze,
// BurnOut and UnShock are registered apart, in registerEnemyOperations, so a new status effect of
// this kind touches both helpers.
void registerEnemyLooks(rt::TypeBuilder<Enemy>& e) {
    e.field("dieFX", &Enemy::dieFX)
        .field("hitFX", &Enemy::hitFX)
        .field("bloodPuddleFX", &Enemy::bloodPuddleFX)
        .field("explosionFX", &Enemy::explosionFX)
        .field("randomHitPoint", &Enemy::randomHitPoint)
        .field("randomBloodPuddlePoint", &Enemy::randomBloodPuddlePoint)
        .field("canBeFreeze", &Enemy::canBeFreeze)
        .field("timeFreeze", &Enemy::timeFreeze)
        .field("dieFrozenFX", &Enemy::dieFrozenFX)
        .field("canBeBurn", &Enemy::canBeBurn)
        .field("timeBurn", &Enemy::timeBurn)
        .field("canBeShock", &Enemy::canBeShock)
        .field("timeShocking", &Enemy::timeShocking)
        .field("soundDetectPlayer", &Enemy::soundDetectPlayer)
        .field("soundHit", &Enemy::soundHit)
        .field("soundDie", &Enemy::soundDie)
        .field("soundDieBlow", &Enemy::soundDieBlow)
        .field("soundSpawn", &Enemy::soundSpawn)
        .field("soundRushToPlayerAttack", &Enemy::soundRushToPlayerAttack);
}

// What a level designer watches while tuning an enemy.
void registerEnemyState(rt::TypeBuilder<Enemy>& e) {
    // These go through the same field call as the settings, so nothing in the chain marks them as
    // read-only or as run-time values. currentHealth here and health in registerEnemySetUp are two
    // separate members under two names; registering one says nothing about the other.
    e.field("currentHealth", &Enemy::currentHealth)
        .field("enemyState", &Enemy::enemyState)
        .field("enemyEffect", &Enemy::enemyEffect)
        .field("isPlayerDetected", &Enemy::isPlayerDetected)
        .field("isPlaying", &Enemy::isPlaying)
        .field("isDead", &Enemy::isDead)
        .field("isStopping", &Enemy::isStopping)
        .field("isWaiting", &Enemy::isWaiting)
        .field("moveSpeed", &Enemy::moveSpeed)
        .field("velocity", &Enemy::velocity);
}

// Methods are registered without their arguments; the parameter types come from the member
// pointer. Default arguments are not part of such a pointer, so a call made through it can't lean
// on them.
void registerEnemyOperations(rt::TypeBuilder<Enemy>& e) {
    // If one of these methods is virtual, a call through its Enemy pointer still reaches the
    // derived class's override, so the derived type needs no second line for it. Giving a listed
    // method an overload is another matter: the bare &Enemy::Name then stands for two functions,
    // and the line may need a cast to pick one.
    e.operation("DetectPlayer", &Enemy::DetectPlayer)
        .operation("DismissDetectPlayer", &Enemy::DismissDetectPlayer)
        .operation("Parachute", &Enemy::Parachute)
        .operation("Hit", &Enemy::Hit)
        .operation("Die", &Enemy::Die)
        .operation("EatingPlayer", &Enemy::EatingPlayer)
        .operation("SetEnemyState", &Enemy::SetEnemyState)
        .operation("SetEnemyEffect", &Enemy::SetEnemyEffect)
        .operation("AnimSetTrigger", &Enemy::AnimSetTrigger)
        .operation("LookAtPlayer", &Enemy::LookAtPlayer)
        .operation("FinishSpawning", &Enemy::FinishSpawning)
        .operation("UnFreeze", &Enemy::UnFreeze)
        .operation("BurnOut", &Enemy::BurnOut)
        .operation("UnShock", &Enemy::UnShock);
}

// Enemy is added once and its entry is filled in four steps. The split is for reading only: the
// four lists end up on the same type, so a name used in one of them should not be used again in
// another.
void registerEnemy(rt::TypeRegistry& r) {
    // The builder needs a name of its own because the helpers take it by non-const reference,
    // which a temporary can't bind to. Passing the reference on keeps the four helpers working on
    // this one builder instead of on copies.
    auto e = r.add<Enemy>("Enemy");
    registerEnemySetUp(e);
    registerEnemyLooks(e);
    registerEnemyState(e);
    registerEnemyOperations(e);
}

// Covers the ground enemy built on Enemy, its blow, and the helper that carries the animation
// operations. Enemy has to be in the registry before this runs, since the first entry inherits
// from it.
void registerGroundEnemy(rt::TypeRegistry& r) {
    // Lists what SmartEnemyGrounded adds; the settings, state and operations of Enemy are brought
    // in by inherits and are not repeated. Mind the letter case: allowCheckAttack is a field and
    // AllowCheckAttack an operation, two entries that differ in their first letter alone.
    r.add<SmartEnemyGrounded>("SmartEnemyGrounded")
        .inherits<Enemy>()
        .field("isSocking", &SmartEnemyGrounded::isSocking)
        .field("allowCheckAttack", &SmartEnemyGrounded::allowCheckAttack)
        .field("aim_angle", &SmartEnemyGrounded::aim_angle)
        .operation("CheckTargetAndFlip", &SmartEnemyGrounded::CheckTargetAndFlip)
        .operation("CheckTargetDirection", &SmartEnemyGrounded::CheckTargetDirection)
        .operation("Flip", &SmartEnemyGrounded::Flip)
        .operation("CheckAttack", &SmartEnemyGrounded::CheckAttack)
        .operation("AllowCheckAttack", &SmartEnemyGrounded::AllowCheckAttack)
        .operation("AnimMeleeAttackStart", &SmartEnemyGrounded::AnimMeleeAttackStart)
        .operation("AnimMeleeAttackEnd", &SmartEnemyGrounded::AnimMeleeAttackEnd)
        .operation("AnimThrow", &SmartEnemyGrounded::AnimThrow)
        .operation("CallMinion", &SmartEnemyGrounded::CallMinion)
        .operation("AnimCallMinion", &SmartEnemyGrounded::AnimCallMinion);
    // The three operations take no arguments and are the part of a strike that is called from
    // outside by name: Check4Hit when the blow lands, EndCheck4Hit, and EndAttack, which clears
    // isAttacking. AllowAction, CheckPlayer and Action are left to C++ callers. Of the run-time
    // state isAttacking alone is listed; lastShoot is public but not offered, and landed_ is
    // private, so a pointer to it could not be formed here. Keep it that way: landed_ is what
    // holds a strike to one blow when a clip asks for the hit test twice.
    r.add<EnemyMeleeAttack>("EnemyMeleeAttack")
        .field("targetPlayer", &EnemyMeleeAttack::targetPlayer)
        .field("checkPoint", &EnemyMeleeAttack::checkPoint)
        .field("meleePoint", &EnemyMeleeAttack::meleePoint)
        .field("detectDistance", &EnemyMeleeAttack::detectDistance)
        .field("meleeRate", &EnemyMeleeAttack::meleeRate)
        .field("MeleeObj", &EnemyMeleeAttack::MeleeObj)
        .field("meleeAttackZone", &EnemyMeleeAttack::meleeAttackZone)
        .field("meleeDamage", &EnemyMeleeAttack::meleeDamage)
        .field("soundAttacks", &EnemyMeleeAttack::soundAttacks)
        .field("isAttacking", &EnemyMeleeAttack::isAttacking)
        .operation("Check4Hit", &EnemyMeleeAttack::Check4Hit)
        .operation("EndCheck4Hit", &EnemyMeleeAttack::EndCheck4Hit)
        .operation("EndAttack", &EnemyMeleeAttack::EndAttack);
    // Its three operations bear the same names as three on SmartEnemyGrounded, and smartEnemy is
    // its one field. The names are registered separately for each type, so renaming an animation
    // operation means changing both chains. AnimCallMinion has no counterpart here.
    r.add<AnimEventHelper>("AnimEventHelper")
        .field("smartEnemy", &AnimEventHelper::smartEnemy)
        .operation("AnimMeleeAttackStart", &AnimEventHelper::AnimMeleeAttackStart)
        .operation("AnimMeleeAttackEnd", &AnimEventHelper::AnimMeleeAttackEnd)
        .operation("AnimThrow", &AnimEventHelper::AnimThrow);
}

// The attack behaviours a ground enemy uses besides its blow.
void registerAttacks(rt::TypeRegistry& r) {
    // The settings come first, then two run-time values that work together. AllowAction refuses
    // until more than shootingRate seconds have passed since lastShoot, and multiShootCounter
    // tells how far a burst has got. With shootingRate 2, multiShoot 3 and multiShootRate 0.2, a
    // shot allowed at 10 s sets lastShoot to 10 and the counter to 1; at about 10.2 s lastShoot
    // becomes -2, so the next check sees 12.2 > 2 and passes. The third shot returns the counter
    // to 0 and leaves lastShoot alone, so the full wait runs from that shot. Changing either value
    // by hand shifts this rhythm.
    r.add<EnemyRangeAttack>("EnemyRangeAttack")
        .field("firePoint", &EnemyRangeAttack::firePoint)
        .field("bulletSpeed", &EnemyRangeAttack::bulletSpeed)
        .field("damage", &EnemyRangeAttack::damage)
        .field("bullet", &EnemyRangeAttack::bullet)
        .field("muzzleFX", &EnemyRangeAttack::muzzleFX)
        .field("shootingRate", &EnemyRangeAttack::shootingRate)
        .field("multiShoot", &EnemyRangeAttack::multiShoot)
        .field("multiShootRate", &EnemyRangeAttack::multiShootRate)
        .field("soundAttack", &EnemyRangeAttack::soundAttack)
        .field("lastShoot", &EnemyRangeAttack::lastShoot)
        .field("multiShootCounter", &EnemyRangeAttack::multiShootCounter);
    // Action is registered as an operation here, while the method of the same name on
    // EnemyMeleeAttack is not. The field throwAction is a different member from that operation.
    // The leading underscore in _Grenade is part of the registered text, and EnemyGrounded uses
    // the same spelling.
    r.add<EnemyThrowAttack>("EnemyThrowAttack")
        .field("throwAction", &EnemyThrowAttack::throwAction)
        .field("angleThrow", &EnemyThrowAttack::angleThrow)
        .field("throwForce", &EnemyThrowAttack::throwForce)
        .field("addTorque", &EnemyThrowAttack::addTorque)
        .field("throwRate", &EnemyThrowAttack::throwRate)
        .field("throwPosition", &EnemyThrowAttack::throwPosition)
        .field("_Grenade", &EnemyThrowAttack::_Grenade)
        .field("makeDamage", &EnemyThrowAttack::makeDamage)
        .field("radius", &EnemyThrowAttack::radius)
        .field("fireFX", &EnemyThrowAttack::fireFX)
        .field("targetPlayer", &EnemyThrowAttack::targetPlayer)
        .field("checkPoint", &EnemyThrowAttack::checkPoint)
        .field("radiusDetectPlayer", &EnemyThrowAttack::radiusDetectPlayer)
        .field("lastShoot", &EnemyThrowAttack::lastShoot)
        .field("isAttacking", &EnemyThrowAttack::isAttacking)
        .operation("Action", &EnemyThrowAttack::Action);
    // isBlowingUp and isBlewUp are two separate flags whose names are easily confused; both are
    // listed after the settings, together with allowCheckTarget. Attack and BlowUp are likewise
    // separate operations, so a caller by name has to choose between them.
    r.add<EnemyBomberAttack>("EnemyBomberAttack")
        .field("targetPlayer", &EnemyBomberAttack::targetPlayer)
        .field("checkPoint", &EnemyBomberAttack::checkPoint)
        .field("checkRadius", &EnemyBomberAttack::checkRadius)
        .field("enemyBomb", &EnemyBomberAttack::enemyBomb)
        .field("damageMax", &EnemyBomberAttack::damageMax)
        .field("damageRadius", &EnemyBomberAttack::damageRadius)
        .field("delayBlowUp", &EnemyBomberAttack::delayBlowUp)
        .field("soundActiveBomb", &EnemyBomberAttack::soundActiveBomb)
        .field("allowCheckTarget", &EnemyBomberAttack::allowCheckTarget)
        .field("isBlowingUp", &EnemyBomberAttack::isBlowingUp)
        .field("isBlewUp", &EnemyBomberAttack::isBlewUp)
        .operation("Attack", &EnemyBomberAttack::Attack)
        .operation("BlowUp", &EnemyBomberAttack::BlowUp);
    // The delayCall and distance settings come as Min and Max pairs, but each bound is registered
    // on its own. Nothing in the chain compares the two, so raising a Min means looking at its Max
    // as well. delaySpawn comes last, after the run-time looking names, so the order of the lines
    // is no guide to which values are settings.
    r.add<EnemyCallMinion>("EnemyCallMinion")
        .field("minion", &EnemyCallMinion::minion)
        .field("layerAsGround", &EnemyCallMinion::layerAsGround)
        .field("delayCallMin", &EnemyCallMinion::delayCallMin)
        .field("delayCallMax", &EnemyCallMinion::delayCallMax)
        .field("distanceMin", &EnemyCallMinion::distanceMin)
        .field("distanceMax", &EnemyCallMinion::distanceMax)
        .field("numberMinionMax", &EnemyCallMinion::numberMinionMax)
        .field("lastCallTime", &EnemyCallMinion::lastCallTime)
        .field("isSpawning", &EnemyCallMinion::isSpawning)
        .field("delaySpawn", &EnemyCallMinion::delaySpawn);
}

// Three types that stand on their own: none of these chains names a base, so their order among
// themselves is free.
void registerHelpers(rt::TypeRegistry& r) {
    // healthBar, backgroundImage and barImage are three separate references. The offset here
    // belongs to the bar's own type, while Enemy and EnemyGrounded offer theirs under the name
    // healthBarOffset.
    r.add<HealthBarEnemyNew>("HealthBarEnemyNew")
        .field("healthBar", &HealthBarEnemyNew::healthBar)
        .field("showTime", &HealthBarEnemyNew::showTime)
        .field("hideSpeed", &HealthBarEnemyNew::hideSpeed)
        .field("backgroundImage", &HealthBarEnemyNew::backgroundImage)
        .field("barImage", &HealthBarEnemyNew::barImage)
        .field("offset", &HealthBarEnemyNew::offset)
        .operation("HideBar", &HealthBarEnemyNew::HideBar);
    // One flat list serves the different shapes of check: radius stands with circleOffset and size
    // with boxOffset, while checkTargetType is listed ahead of them. The whole set is offered
    // whichever type is chosen, since registration happens per class and can't depend on the value
    // in one object.
    r.add<CheckTargetHelper>("CheckTargetHelper")
        .field("checkTargetType", &CheckTargetHelper::checkTargetType)
        .field("targetLayer", &CheckTargetHelper::targetLayer)
        .field("checkPoint", &CheckTargetHelper::checkPoint)
        .field("detectDistance", &CheckTargetHelper::detectDistance)
        .field("width", &CheckTargetHelper::width)
        .field("numberLineCheck", &CheckTargetHelper::numberLineCheck)
        .field("radius", &CheckTargetHelper::radius)
        .field("circleOffset", &CheckTargetHelper::circleOffset)
        .field("size", &CheckTargetHelper::size)
        .field("boxOffset", &CheckTargetHelper::boxOffset)
        .field("dir", &CheckTargetHelper::dir);
    // Target and Shaking are data members despite their capitals; DoShake and StopShake are the
    // methods. field and operation are given different kinds of pointer, so check the header for
    // which kind a name is before adding it to a chain.
    r.add<ShakingHelper>("ShakingHelper")
        .field("playOnStart", &ShakingHelper::playOnStart)
        .field("sound", &ShakingHelper::sound)
        .field("shakeDecay", &ShakingHelper::shakeDecay)
        .field("shakeIntensity", &ShakingHelper::shakeIntensity)
        .field("wide", &ShakingHelper::wide)
        .field("Target", &ShakingHelper::Target)
        .field("Shaking", &ShakingHelper::Shaking)
        .operation("DoShake", &ShakingHelper::DoShake)
        .operation("StopShake", &ShakingHelper::StopShake);
}

// Of the six types here ArrowProjectile alone names a base, so the other five must list whatever
// they want to offer, even where they share a name such as speed.
void registerProjectiles(rt::TypeRegistry& r) {
    // Projectile's own entries are taken on through inherits, which stands ahead of the arrow's
    // fields just as it does for SmartEnemyGrounded. The field here is _grenade with a small g,
    // unlike the _Grenade of EnemyThrowAttack and EnemyGrounded; the two texts are not
    // interchangeable.
    r.add<ArrowProjectile>("ArrowProjectile")
        .inherits<Projectile>()
        .field("parentToHitObject", &ArrowProjectile::parentToHitObject)
        .field("destroyWhenContact", &ArrowProjectile::destroyWhenContact)
        .field("DestroyEffect", &ArrowProjectile::DestroyEffect)
        .field("_grenade", &ArrowProjectile::_grenade)
        .field("explosionDamage", &ArrowProjectile::explosionDamage)
        .field("explosionRadius", &ArrowProjectile::explosionRadius)
        .field("soundHitEnemy", &ArrowProjectile::soundHitEnemy)
        .field("soundHitEnemyVolume", &ArrowProjectile::soundHitEnemyVolume)
        .field("soundHitNothing", &ArrowProjectile::soundHitNothing)
        .field("soundHitNothingVolume", &ArrowProjectile::soundHitNothingVolume);
    // Its name is the start of the next type's name, and both have a speed. The two are separate
    // entries with separate values: setting speed on one leaves the other as it was. The operation
    // Action belongs to this type and not to the other.
    r.add<FallingProjectileBullet>("FallingProjectileBullet")
        .field("bullet", &FallingProjectileBullet::bullet)
        .field("speed", &FallingProjectileBullet::speed)
        .field("delay", &FallingProjectileBullet::delay)
        .field("space", &FallingProjectileBullet::space)
        .field("numberBullet", &FallingProjectileBullet::numberBullet)
        .operation("Action", &FallingProjectileBullet::Action);
    // The effect is spelt ExplosionFX here, ExplosionFx on ChasingStone and explosionFX on Enemy.
    // These are three different texts, so copying a name from one type to another needs a look at
    // its capitals.
    r.add<FallingProjectileBulletBullet>("FallingProjectileBulletBullet")
        .field("targetLayer", &FallingProjectileBulletBullet::targetLayer)
        .field("speed", &FallingProjectileBulletBullet::speed)
        .field("ExplosionFX", &FallingProjectileBulletBullet::ExplosionFX)
        .field("soundExplosion", &FallingProjectileBulletBullet::soundExplosion)
        .field("damageToGive", &FallingProjectileBulletBullet::damageToGive)
        .field("allowMoving", &FallingProjectileBulletBullet::allowMoving);
    // _destination and _speed keep the underscore in their registered texts.
    // PathedProjectileSpawner has the similar Destination and speed without it, so the same pair
    // goes by different names on the two types.
    r.add<PathedProjectile>("PathedProjectile")
        .field("_destination", &PathedProjectile::_destination)
        .field("_speed", &PathedProjectile::_speed)
        .field("canBeKill", &PathedProjectile::canBeKill)
        .field("DestroyEffect", &PathedProjectile::DestroyEffect)
        .field("pointToGivePlayer", &PathedProjectile::pointToGivePlayer)
        .field("soundDestroy", &PathedProjectile::soundDestroy)
        .field("soundDestroyVolume", &PathedProjectile::soundDestroyVolume);
    // The member called Projectile is a data member of the spawner. Written as
    // &PathedProjectileSpawner::Projectile it can't be taken for the class of that name which
    // ArrowProjectile inherits from.
    r.add<PathedProjectileSpawner>("PathedProjectileSpawner")
        .field("Destination", &PathedProjectileSpawner::Destination)
        .field("Projectile", &PathedProjectileSpawner::Projectile)
        .field("SpawnEffect", &PathedProjectileSpawner::SpawnEffect)
        .field("spawnSound", &PathedProjectileSpawner::spawnSound)
        .field("spawnSoundVolume", &PathedProjectileSpawner::spawnSoundVolume)
        .field("speed", &PathedProjectileSpawner::speed)
        .field("fireRate", &PathedProjectileSpawner::fireRate);
    // speedMin and speedMax are independent entries, and no order between them is checked while
    // registering.
    r.add<ChasingStone>("ChasingStone")
        .field("speedMin", &ChasingStone::speedMin)
        .field("speedMax", &ChasingStone::speedMax)
        .field("ExplosionFx", &ChasingStone::ExplosionFx)
        .field("destroySound", &ChasingStone::destroySound)
        .field("groundLayer", &ChasingStone::groundLayer)
        .field("isUseRadar", &ChasingStone::isUseRadar)
        .field("isChasingPlayer", &ChasingStone::isChasingPlayer);
}

// Kept apart from registerAttacks although it also registers an attack; no base is named, so it
// depends on none of the other helpers.
void registerArcShooter(rt::TypeRegistry& r) {
    // The rate is called shootRate here but shootingRate on EnemyRangeAttack, so a value moved
    // between the two needs its name changed. The three step settings, stepCheck, stepForceCheck
    // and stepAngleCheck, are three members and not one value under several names. No operation is
    // offered, so this type can't be set off by name through its entry.
    r.add<SmartProjectileAttack>("SmartProjectileAttack")
        .field("shootingType", &SmartProjectileAttack::shootingType)
        .field("shootingTarget", &SmartProjectileAttack::shootingTarget)
        .field("arrow", &SmartProjectileAttack::arrow)
        .field("startFX", &SmartProjectileAttack::startFX)
        .field("shootRate", &SmartProjectileAttack::shootRate)
        .field("gravityScale", &SmartProjectileAttack::gravityScale)
        .field("fixedTarget", &SmartProjectileAttack::fixedTarget)
        .field("stepCheck", &SmartProjectileAttack::stepCheck)
        .field("headPos", &SmartProjectileAttack::headPos)
        .field("cannonBody", &SmartProjectileAttack::cannonBody)
        .field("firePoint", &SmartProjectileAttack::firePoint)
        .field("fixedAngle", &SmartProjectileAttack::fixedAngle)
        .field("stepForceCheck", &SmartProjectileAttack::stepForceCheck)
        .field("force", &SmartProjectileAttack::force)
        .field("stepAngleCheck", &SmartProjectileAttack::stepAngleCheck)
        .field("soundShootVolume", &SmartProjectileAttack::soundShootVolume)
        .field("soundShoot", &SmartProjectileAttack::soundShoot)
        .field("isAvailable", &SmartProjectileAttack::isAvailable)
        .field("lastShoot", &SmartProjectileAttack::lastShoot);
}

// Despite its name this type does not inherit from Enemy in the registry. What it shares with
// Enemy, such as gravity, health and dieBehavior, is listed again, and a field added to Enemy's
// helpers does not turn up here.
void registerOlderGroundEnemy(rt::TypeRegistry& r) {
    // Settings for several ways of attacking sit side by side in one type, where the newer enemies
    // use separate attack types. The texts rangeprojectile, soundRangAttack and soundSpawnttack
    // follow the members letter for letter; tidying their spelling would change the names under
    // which these fields are known. The limits are localLimitLeft and localLimitRight here, but
    // patrolLimitLeft and patrolLimitRight on Enemy.
    r.add<EnemyGrounded>("EnemyGrounded")
        .field("gravity", &EnemyGrounded::gravity)
        .field("moveSpeed", &EnemyGrounded::moveSpeed)
        .field("waitingTurn", &EnemyGrounded::waitingTurn)
        .field("sockingTime", &EnemyGrounded::sockingTime)
        .field("BonusItem", &EnemyGrounded::BonusItem)
        .field("HurtEffect", &EnemyGrounded::HurtEffect)
        .field("DestroyEffect", &EnemyGrounded::DestroyEffect)
        .field("isAllowChasingPlayer", &EnemyGrounded::isAllowChasingPlayer)
        .field("canBeFallDown", &EnemyGrounded::canBeFallDown)
        .field("dieBehavior", &EnemyGrounded::dieBehavior)
        .field("health", &EnemyGrounded::health)
        .field("healthBarOffset", &EnemyGrounded::healthBarOffset)
        .field("doPatrol", &EnemyGrounded::doPatrol)
        .field("localLimitLeft", &EnemyGrounded::localLimitLeft)
        .field("localLimitRight", &EnemyGrounded::localLimitRight)
        .field("attackType", &EnemyGrounded::attackType)
        .field("attackOnStart", &EnemyGrounded::attackOnStart)
        .field("attackRate", &EnemyGrounded::attackRate)
        .field("meleePoint", &EnemyGrounded::meleePoint)
        .field("meleeAttackZone", &EnemyGrounded::meleeAttackZone)
        .field("meleeAttackCheckPlayer", &EnemyGrounded::meleeAttackCheckPlayer)
        .field("meleeDamage", &EnemyGrounded::meleeDamage)
        .field("rangePoint", &EnemyGrounded::rangePoint)
        .field("rangeprojectile", &EnemyGrounded::rangeprojectile)
        .field("bulletDamage", &EnemyGrounded::bulletDamage)
        .field("bulletSpeed", &EnemyGrounded::bulletSpeed)
        .field("angleThrow", &EnemyGrounded::angleThrow)
        .field("throwForce", &EnemyGrounded::throwForce)
        .field("throwPosition", &EnemyGrounded::throwPosition)
        .field("_Grenade", &EnemyGrounded::_Grenade)
        .field("spawnPoint", &EnemyGrounded::spawnPoint)
        .field("spawnObj", &EnemyGrounded::spawnObj)
        .field("maxSpawnActive", &EnemyGrounded::maxSpawnActive)
        .field("chaseSpeed", &EnemyGrounded::chaseSpeed)
        .field("offsetPlayerY", &EnemyGrounded::offsetPlayerY)
        .field("finishDistance", &EnemyGrounded::finishDistance)
        .field("soundRangAttack", &EnemyGrounded::soundRangAttack)
        .field("soundSpawnttack", &EnemyGrounded::soundSpawnttack)
        .field("hurtSound", &EnemyGrounded::hurtSound)
        .field("deadSound", &EnemyGrounded::deadSound)
        .field("hurtSoundVolume", &EnemyGrounded::hurtSoundVolume)
        .field("deadSoundVolume", &EnemyGrounded::deadSoundVolume)
        .field("currentHealth", &EnemyGrounded::currentHealth)
        .field("isChasing", &EnemyGrounded::isChasing)
        .field("isDetectingPlayer", &EnemyGrounded::isDetectingPlayer)
        .field("isDead", &EnemyGrounded::isDead)
        .operation("Flip", &EnemyGrounded::Flip)
        .operation("HitEvent", &EnemyGrounded::HitEvent)
        .operation("Dead", &EnemyGrounded::Dead)
        .operation("AnimFire", &EnemyGrounded::AnimFire)
        .operation("AnimSpawn", &EnemyGrounded::AnimSpawn)
        .operation("IOnStopMovingOn", &EnemyGrounded::IOnStopMovingOn)
        .operation("IOnStopMovingOff", &EnemyGrounded::IOnStopMovingOff);
}

// The strange enemies build on this walker's fields, so this helper has to run before
// registerStrangeEnemyBehaviours. Dropping or renaming an entry here can therefore reach types
// registered later on.
void registerSimpleWalker(rt::TypeRegistry& r) {
    // Like EnemyGrounded, it names no base and lists its own gravity, health and isDead. health
    // and maxHitToKill are separate settings, with currentHealth and currentHitLeft as separate
    // values beside them; changing one of the four does not touch the rest through the registry.
    r.add<EnemyAI>("EnemyAI")
        .field("dieBehavior", &EnemyAI::dieBehavior)
        .field("gravity", &EnemyAI::gravity)
        .field("moveSpeed", &EnemyAI::moveSpeed)
        .field("ignoreCheckGroundAhead", &EnemyAI::ignoreCheckGroundAhead)
        .field("DestroyEffect", &EnemyAI::DestroyEffect)
        .field("moveFastWhenDetectPlayer", &EnemyAI::moveFastWhenDetectPlayer)
        .field("movingDetectPlayerDistance", &EnemyAI::movingDetectPlayerDistance)
        .field("moveFastMultiple", &EnemyAI::moveFastMultiple)
        .field("healthType", &EnemyAI::healthType)
        .field("maxHitToKill", &EnemyAI::maxHitToKill)
        .field("health", &EnemyAI::health)
        .field("HurtEffect", &EnemyAI::HurtEffect)
        .field("hurtSound", &EnemyAI::hurtSound)
        .field("hurtSoundVolume", &EnemyAI::hurtSoundVolume)
        .field("deadSound", &EnemyAI::deadSound)
        .field("deadSoundVolume", &EnemyAI::deadSoundVolume)
        .field("isUseProjectile", &EnemyAI::isUseProjectile)
        .field("shootableLayer", &EnemyAI::shootableLayer)
        .field("PointSpawn", &EnemyAI::PointSpawn)
        .field("projectile", &EnemyAI::projectile)
        .field("fireSound", &EnemyAI::fireSound)
        .field("fireRate", &EnemyAI::fireRate)
        .field("detectDistance", &EnemyAI::detectDistance)
        .field("currentHitLeft", &EnemyAI::currentHitLeft)
        .field("currentHealth", &EnemyAI::currentHealth)
        .field("isDead", &EnemyAI::isDead)
        .operation("HitEvent", &EnemyAI::HitEvent)
        .operation("Dead", &EnemyAI::Dead);
}

// Enemy waves and spawners.
void registerWaves(rt::TypeRegistry& r) {
    // Besides the wave settings this offers progress such as currentGroup and isShowingNextGroup,
    // by the same field call. ShowAllEnemy and ShowNextGroup are separate operations, so whoever
    // calls by name picks between them. EnemyGroup is a field in spite of its capital.
    r.add<GroupEnemySystem>("GroupEnemySystem")
        .field("showEnemyType", &GroupEnemySystem::showEnemyType)
        .field("EnemyGroup", &GroupEnemySystem::EnemyGroup)
        .field("showOrderGroup", &GroupEnemySystem::showOrderGroup)
        .field("sendMessage", &GroupEnemySystem::sendMessage)
        .field("trySendAMessage", &GroupEnemySystem::trySendAMessage)
        .field("soundShowUp", &GroupEnemySystem::soundShowUp)
        .field("soundWarning", &GroupEnemySystem::soundWarning)
        .field("soundClean", &GroupEnemySystem::soundClean)
        .field("soundGetKey", &GroupEnemySystem::soundGetKey)
        .field("targetCameraLook", &GroupEnemySystem::targetCameraLook)
        .field("moveCameraSpeed", &GroupEnemySystem::moveCameraSpeed)
        .field("getKeyType", &GroupEnemySystem::getKeyType)
        .field("isWorked", &GroupEnemySystem::isWorked)
        .field("currentGroup", &GroupEnemySystem::currentGroup)
        .field("isCameraLooking", &GroupEnemySystem::isCameraLooking)
        .field("isFinishUse", &GroupEnemySystem::isFinishUse)
        .field("isShowingNextGroup", &GroupEnemySystem::isShowingNextGroup)
        .operation("KillTheLastEnemyEvent", &GroupEnemySystem::KillTheLastEnemyEvent)
        .operation("ShowAllEnemy", &GroupEnemySystem::ShowAllEnemy)
        .operation("ShowNextGroup", &GroupEnemySystem::ShowNextGroup);
    // A type of its own, not a part of GroupEnemySystem's entry: the fields warning and clean
    // belong here, while soundWarning and soundClean belong to the system.
    r.add<GroupEnemySystemUI>("GroupEnemySystemUI")
        .field("warning", &GroupEnemySystemUI::warning)
        .field("clean", &GroupEnemySystemUI::clean)
        .operation("ShowWarning", &GroupEnemySystemUI::ShowWarning)
        .operation("ShowClean", &GroupEnemySystemUI::ShowClean)
        .operation("DisableCo", &GroupEnemySystemUI::DisableCo);
    // The field autoSpawn differs from the type's own name AutoSpawn by one capital. TimeMin and
    // TimeMax are registered singly, without a check of their order, and counter is offered along
    // with the settings.
    r.add<AutoSpawn>("AutoSpawn")
        .field("SpawnObjects", &AutoSpawn::SpawnObjects)
        .field("maxItemsSpawned", &AutoSpawn::maxItemsSpawned)
        .field("autoSpawn", &AutoSpawn::autoSpawn)
        .field("TimeMin", &AutoSpawn::TimeMin)
        .field("TimeMax", &AutoSpawn::TimeMax)
        .field("spawnSound", &AutoSpawn::spawnSound)
        .field("spawnSoundVolume", &AutoSpawn::spawnSoundVolume)
        .field("counter", &AutoSpawn::counter)
        .operation("Play", &AutoSpawn::Play);
    // isWorked also exists on GroupEnemySystem, but each type's entry points at its own member, so
    // the two flags are unrelated. This type has fields alone and nothing to call by name.
    r.add<MonsterTriggerHelper>("MonsterTriggerHelper")
        .field("Monsters", &MonsterTriggerHelper::Monsters)
        .field("rigidbodyObjs", &MonsterTriggerHelper::rigidbodyObjs)
        .field("delayActiveRigidbody", &MonsterTriggerHelper::delayActiveRigidbody)
        .field("isWorked", &MonsterTriggerHelper::isWorked);
}

}  // namespace

// The one function here with a name visible outside, as the helpers sit in an unnamed namespace. A
// new helper does nothing until it is called from this list, and a helper for a derived type
// belongs after the one that adds its base.
void registerEnemyBehaviours() {
    // Taken by reference, so the helpers fill the shared registry itself and not a local copy.
    rt::TypeRegistry& r = rt::TypeRegistry::global();
    // Goes first because registerGroundEnemy, the next step, already inherits from Enemy.
    registerEnemy(r);
    registerGroundEnemy(r);
    registerAttacks(r);
    registerHelpers(r);
    registerProjectiles(r);
    registerArcShooter(r);
    registerOlderGroundEnemy(r);
    registerSimpleWalker(r);
    registerWaves(r);
    registerFlyingEnemies(r);
    // The strange enemies take on the core's and the walker's fields, so they come after them.
    registerStrangeEnemyBehaviours();
}
