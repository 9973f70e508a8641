/*
 * Fills the runtime's global type registry with the boss behaviours, pairing a text name with a
 * pointer to each exposed member. Field entries expose data and operation entries expose methods.
 * registerBossBehaviours is the way in from outside: it hands the registry to one helper after
 * another, and BOSS_1's long list is split over four helpers that add to one builder. BossManager
 * goes in first, ahead of the types registered here as inheriting it. The compiler checks the
 * member pointers but not the strings, so a misspelt name still builds.
 */
#include "bosses/BossRegistration.h"

#include "bosses/BOSS_1.h"
#include "bosses/Boss1AttackOrder.h"
#include "bosses/BossHealthbar.h"
#include "bosses/BossManager.h"
#include "bosses/Boss_SuperAttackFlame.h"
#include "bosses/CloseGateBoss.h"
#include "bosses/hogrider/HogriderRegistration.h"
#include "bosses/boss2/BOSS_2.h"
#include "bosses/boss3/BOSS_3.h"
#include "bosses/bomber/BOSS_FLYING_BOMBER.h"
#include "runtime/core/TypeRegistry.h"

namespace {

// Takes the builder by reference so that this helper and the three after it add to the same BOSS_1
// entry.
void registerBossBody(rt::TypeBuilder<BOSS_1>& b) {
    // Name and member are given separately: renaming the C++ member leaves the string as it was,
    // and whatever looks the field up by name depends on the string.
    b.field("bossType", &BOSS_1::bossType)
        .field("bossIcon", &BOSS_1::bossIcon)
        .field("deadBehavior", &BOSS_1::deadBehavior)
        .field("speed", &BOSS_1::speed)
        .field("health", &BOSS_1::health)
        .field("healthBarOffset", &BOSS_1::healthBarOffset)
        .field("gravity", &BOSS_1::gravity)
        .field("_eqTime", &BOSS_1::_eqTime)
        .field("_eqSpeed", &BOSS_1::_eqSpeed)
        .field("_eqSize", &BOSS_1::_eqSize)
        .field("centerPoint", &BOSS_1::centerPoint)
        .field("deadFX", &BOSS_1::deadFX)
        .field("showupSound", &BOSS_1::showupSound)
        .field("attackSound", &BOSS_1::attackSound)
        .field("deadSound", &BOSS_1::deadSound)
        .field("hurtSound", &BOSS_1::hurtSound)
        .field("dieExplosionFX", &BOSS_1::dieExplosionFX)
        .field("dieExplosionSize", &BOSS_1::dieExplosionSize)
        .field("dieExplosionSound", &BOSS_1::dieExplosionSound)
        .field("blinking", &BOSS_1::blinking)
        .field("whiteMaterial", &BOSS_1::whiteMaterial)
        .field("characterImage", &BOSS_1::characterImage)
        .field("punchType", &BOSS_1::punchType)
        .field("MA_rate", &BOSS_1::MA_rate)
        .field("meleeDamageZone", &BOSS_1::meleeDamageZone)
        .field("givePlayerDamage", &BOSS_1::givePlayerDamage)
        .field("MeleePoint", &BOSS_1::MeleePoint)
        .field("animMeleeAttackTrigger", &BOSS_1::animMeleeAttackTrigger);
}

// Settings read by the attack Routines, grouped by attack. A new setting needs its own line here
// to be reachable by name; declaring it in the class is not enough.
void registerBossAttacks(rt::TypeBuilder<BOSS_1>& b) {
    // Units follow from how the Routines use the values. Times and delays are in seconds, the
    // flight speeds are distance per second, and BA_bulletSpeed is degrees per second, so 90 gives
    // the boomerang a two-second trip. A count of zero in speadBullet, attackTimes or
    // TA_numberOfTornado spawns nothing, yet the attack still runs through its other steps.
    b.field("disappearSound", &BOSS_1::disappearSound)
        .field("disappearPointGroup", &BOSS_1::disappearPointGroup)
        .field("Stone", &BOSS_1::Stone)
        .field("attackPoint", &BOSS_1::attackPoint)
        .field("speadBullet", &BOSS_1::speadBullet)
        .field("throwSound", &BOSS_1::throwSound)
        .field("useTrack", &BOSS_1::useTrack)
        .field("ts_timeToLive", &BOSS_1::ts_timeToLive)
        .field("speedAttackSound", &BOSS_1::speedAttackSound)
        .field("speedAttackTime", &BOSS_1::speedAttackTime)
        .field("Speed", &BOSS_1::Speed)
        .field("speedAttackUseGhostFX", &BOSS_1::speedAttackUseGhostFX)
        .field("SuperAttackBullet", &BOSS_1::SuperAttackBullet)
        .field("delayPerAttack", &BOSS_1::delayPerAttack)
        .field("attackTimes", &BOSS_1::attackTimes)
        .field("superAttackSound", &BOSS_1::superAttackSound)
        .field("useWaveAnimation", &BOSS_1::useWaveAnimation)
        .field("fallingAttackBullet", &BOSS_1::fallingAttackBullet)
        .field("numberBulletFA", &BOSS_1::numberBulletFA)
        .field("delayFA", &BOSS_1::delayFA)
        .field("speedFA", &BOSS_1::speedFA)
        .field("spaceFA", &BOSS_1::spaceFA)
        .field("distancePlayerHeadFA", &BOSS_1::distancePlayerHeadFA)
        .field("soundBPrepareFA", &BOSS_1::soundBPrepareFA)
        .field("soundAttackFA", &BOSS_1::soundAttackFA)
        .field("layerGround", &BOSS_1::layerGround)
        .field("flyPointGroup", &BOSS_1::flyPointGroup)
        .field("fly_speed", &BOSS_1::fly_speed)
        .field("waitingBeforeAttack", &BOSS_1::waitingBeforeAttack)
        .field("flyAttackSpeed", &BOSS_1::flyAttackSpeed)
        .field("flyingAttackDamage", &BOSS_1::flyingAttackDamage)
        .field("FlyingAttackBeginFX", &BOSS_1::FlyingAttackBeginFX)
        .field("FlyingAttackEndFX", &BOSS_1::FlyingAttackEndFX)
        .field("soundFlyingAttackPrepare", &BOSS_1::soundFlyingAttackPrepare)
        .field("soundFlyingAttackExplosion", &BOSS_1::soundFlyingAttackExplosion)
        .field("airAttackSound", &BOSS_1::airAttackSound)
        .field("spreadBullet", &BOSS_1::spreadBullet)
        .field("spreadBulletAttackSound", &BOSS_1::spreadBulletAttackSound)
        .field("TA_Trigger", &BOSS_1::TA_Trigger)
        .field("TA_twoDirection", &BOSS_1::TA_twoDirection)
        .field("TA_damagePerBullet", &BOSS_1::TA_damagePerBullet)
        .field("TA_bulletSpeed", &BOSS_1::TA_bulletSpeed)
        .field("TA_Tornado", &BOSS_1::TA_Tornado)
        .field("TA_sound", &BOSS_1::TA_sound)
        .field("TA_numberOfTornado", &BOSS_1::TA_numberOfTornado)
        .field("TA_timneDelayTornado", &BOSS_1::TA_timneDelayTornado)
        .field("TA_earthQuakeFX", &BOSS_1::TA_earthQuakeFX)
        .field("BA_bullet", &BOSS_1::BA_bullet)
        .field("BA_startPoint", &BOSS_1::BA_startPoint)
        .field("BA_distance", &BOSS_1::BA_distance)
        .field("BA_bulletSpeed", &BOSS_1::BA_bulletSpeed)
        .field("BA_soundBegin", &BOSS_1::BA_soundBegin)
        .field("BA_soundEnd", &BOSS_1::BA_soundEnd);
}

// What a level designer watches while tuning the fight.
void registerBossState(rt::TypeBuilder<BOSS_1>& b) {
    // The boss's own code writes these as the fight goes on. Several are the flags
    // Boss1AttackOrder waits on, so changing one from outside changes the order: clearing
    // isSuperAttacking early lets the next group begin while superAttack is still firing. mulSpeed
    // is put back to 1 at the end of a speed attack.
    b.field("currentHealth", &BOSS_1::currentHealth)
        .field("isDead", &BOSS_1::isDead)
        .field("moving", &BOSS_1::moving)
        .field("mulSpeed", &BOSS_1::mulSpeed)
        .field("isPlaying", &BOSS_1::isPlaying)
        .field("isPlayerInRange", &BOSS_1::isPlayerInRange)
        .field("isBlinking", &BOSS_1::isBlinking)
        .field("isMeleeAttacking", &BOSS_1::isMeleeAttacking)
        .field("disapearing", &BOSS_1::disapearing)
        .field("isAttackSpeed", &BOSS_1::isAttackSpeed)
        .field("isSuperAttacking", &BOSS_1::isSuperAttacking)
        .field("isFallingObjectAttack", &BOSS_1::isFallingObjectAttack)
        .field("isFlyingAttackPrepare", &BOSS_1::isFlyingAttackPrepare)
        .field("isFlyingAttack", &BOSS_1::isFlyingAttack)
        .field("isTornadoAttacking", &BOSS_1::isTornadoAttacking)
        .field("isBoomerangeAttacking", &BOSS_1::isBoomerangeAttacking)
        .field("superAttackCurrentBulletNumber", &BOSS_1::superAttackCurrentBulletNumber);
}

// Methods that can be called by name. Some start an attack, while others, such as AnimThrowAttack,
// carry out the part an attack leaves to its animation.
void registerBossOperations(rt::TypeBuilder<BOSS_1>& b) {
    // AnimTornatoAttack must stay reachable: tornadoAttack waits with no time limit for the gate
    // it opens, and the attack order waits on tornadoAttack in turn. FlyingAttackCoAction takes
    // two arguments and is not listed; Boss1AttackOrder calls it directly.
    b.operation("Play", &BOSS_1::Play)
        .operation("Flip", &BOSS_1::Flip)
        .operation("LookAtPlayer", &BOSS_1::LookAtPlayer)
        .operation("MeleeAttack", &BOSS_1::MeleeAttack)
        .operation("FinishMeleeAttack", &BOSS_1::FinishMeleeAttack)
        .operation("DisableBoss", &BOSS_1::DisableBoss)
        .operation("AnimMeleeAttack", &BOSS_1::AnimMeleeAttack)
        .operation("AnimThrowAttack", &BOSS_1::AnimThrowAttack)
        .operation("AnimSpreadAttack", &BOSS_1::AnimSpreadAttack)
        .operation("AnimTornatoAttack", &BOSS_1::AnimTornatoAttack)
        .operation("AnimBoomerang", &BOSS_1::AnimBoomerang)
        .operation("DisappearShowAction", &BOSS_1::DisappearShowAction)
        .operation("ThrowStoneCoAction", &BOSS_1::ThrowStoneCoAction)
        .operation("SpeedAttackCoAction", &BOSS_1::SpeedAttackCoAction)
        .operation("SuperAttackCoAction", &BOSS_1::SuperAttackCoAction)
        .operation("FallingObjectAttackCoAction", &BOSS_1::FallingObjectAttackCoAction)
        .operation("TORNADOAttackCoAction", &BOSS_1::TORNADOAttackCoAction)
        .operation("BoomerangAttackCoAction", &BOSS_1::BoomerangAttackCoAction);
}

// Registers the shared base and the pieces around the fight, each with its own add call and its
// own chain.
void registerArena(rt::TypeRegistry& r) {
    // Play is virtual, so calling it through this base pointer still runs the override of the
    // actual boss; on a plain BossManager it does nothing.
    r.add<BossManager>("BossManager").operation("Play", &BossManager::Play);
    // maxHealth is exposed next to the configured references, but Init overwrites it when a boss
    // starts, so a value set beforehand does not last. canvasG may stay unset, in which case the
    // bar looks for a canvas group on its own entity.
    r.add<BossHealthbar>("BossHealthbar")
        .field("bossIcon", &BossHealthbar::bossIcon)
        .field("forceGroundSprite", &BossHealthbar::forceGroundSprite)
        .field("canvasG", &BossHealthbar::canvasG)
        .field("maxHealth", &BossHealthbar::maxHealth);
    r.add<CloseGateBoss>("CloseGateBoss")
        .field("sound", &CloseGateBoss::sound)
        .field("moveType", &CloseGateBoss::moveType)
        .field("TheGate", &CloseGateBoss::TheGate)
        .field("topLocalPos", &CloseGateBoss::topLocalPos)
        .field("bottomLocalPos", &CloseGateBoss::bottomLocalPos)
        .field("openManual", &CloseGateBoss::openManual)
        .field("active", &CloseGateBoss::active)
        .operation("SetManual", &CloseGateBoss::SetManual)
        .operation("ActiveTheGate", &CloseGateBoss::ActiveTheGate);
    r.add<Boss_SuperAttackFlame>("Boss_SuperAttackFlame")
        .field("layerGround", &Boss_SuperAttackFlame::layerGround)
        .field("timeOn", &Boss_SuperAttackFlame::timeOn)
        .field("timeOff", &Boss_SuperAttackFlame::timeOff)
        .field("damage", &Boss_SuperAttackFlame::damage)
        .field("beginParticSys", &Boss_SuperAttackFlame::beginParticSys)
        .field("effectChoose", &Boss_SuperAttackFlame::effectChoose)
        .field("FX1", &Boss_SuperAttackFlame::FX1)
        .field("FX2", &Boss_SuperAttackFlame::FX2)
        .field("FX3", &Boss_SuperAttackFlame::FX3)
        .field("sound", &Boss_SuperAttackFlame::sound)
        .field("hitPlayer", &Boss_SuperAttackFlame::hitPlayer)
        .operation("TurnOn", &Boss_SuperAttackFlame::TurnOn)
        .operation("TurnOff", &Boss_SuperAttackFlame::TurnOff);
}

// The giant and the flying beast: one behaviour each over the shared simple boss.
template <class T> rt::TypeBuilder<T>& registerSimpleBoss(rt::TypeBuilder<T>& b) {
    // Registers the members both simple bosses have in common. T must have each member named here
    // or the template does not compile, so a field that only one of them has belongs in
    // registerGiantAndBeast. The builder is returned so the caller can go on chaining its own
    // entries.
    return b.field("isBoss", &T::isBoss)
        .field("health", &T::health)
        .field("healthBarOffset", &T::healthBarOffset)
        .field("deadSound", &T::deadSound)
        .field("hurtSound", &T::hurtSound)
        .field("deadFX", &T::deadFX)
        .field("blinking", &T::blinking)
        .field("characterImage", &T::characterImage)
        .field("whiteMaterial", &T::whiteMaterial)
        .field("currentHealth", &T::currentHealth)
        .field("isDead", &T::isDead)
        .field("isBlinking", &T::isBlinking)
        .field("isPlaying", &T::isPlaying)
        .operation("Play", &T::Play)
        .operation("DisableBoss", &T::DisableBoss);
}

void registerGiantAndBeast(rt::TypeRegistry& r) {
    // Held in a named variable because registerSimpleBoss takes a non-const reference, which
    // cannot bind to a temporary.
    auto giant = r.add<BOSS_2>("BOSS_2");
    // The shared entries go in first, then the chain continues on the same builder with what only
    // this boss has.
    registerSimpleBoss(giant)
        .field("throwSound", &BOSS_2::throwSound)
        .field("Stone", &BOSS_2::Stone)
        .field("attackPoint", &BOSS_2::attackPoint)
        .field("MinAttackTime", &BOSS_2::MinAttackTime)
        .field("MaxAttackTime", &BOSS_2::MaxAttackTime)
        .operation("ThrowStone", &BOSS_2::ThrowStone);
    auto beast = r.add<BOSS_3>("BOSS_3");
    // The template argument is deduced from the builder, so the shared names are bound to BOSS_3's
    // members here and to BOSS_2's above.
    registerSimpleBoss(beast)
        .field("attackSound", &BOSS_3::attackSound)
        .field("speedFly", &BOSS_3::speedFly)
        .field("speedAttack", &BOSS_3::speedAttack)
        .field("attackMin", &BOSS_3::attackMin)
        .field("attackMax", &BOSS_3::attackMax)
        .field("PointBackUps", &BOSS_3::PointBackUps)
        .field("DamageToPlayer", &BOSS_3::DamageToPlayer)
        .field("rateDamage", &BOSS_3::rateDamage)
        .field("attack", &BOSS_3::attack)
        .field("backup", &BOSS_3::backup)
        .operation("BackUp", &BOSS_3::BackUp);
}

// The flying bomber.
void registerFlyingBomber(rt::TypeRegistry& r) {
    using B = BOSS_FLYING_BOMBER;
    // Registered on its own and not through registerSimpleBoss: its list differs, with bomb and
    // flight settings and no blinking fields. The entries up to dieExplosionSound come before
    // those from currentHealth on, such as isDead, isThrowing and bombCounter.
    r.add<B>("BOSS_FLYING_BOMBER")
        .inherits<BossManager>()
        .field("flyingSpeed", &B::flyingSpeed)
        .field("health", &B::health)
        .field("healthBarOffset", &B::healthBarOffset)
        .field("_eqTime", &B::_eqTime)
        .field("_eqSpeed", &B::_eqSpeed)
        .field("_eqSize", &B::_eqSize)
        .field("attackSound", &B::attackSound)
        .field("deadSound", &B::deadSound)
        .field("hurtSound", &B::hurtSound)
        .field("localLeftPosX", &B::localLeftPosX)
        .field("localRightPosX", &B::localRightPosX)
        .field("bombObj", &B::bombObj)
        .field("totalBombInARow", &B::totalBombInARow)
        .field("throwPoint", &B::throwPoint)
        .field("dieExplosionFX", &B::dieExplosionFX)
        .field("dieExplosionSize", &B::dieExplosionSize)
        .field("dieExplosionSound", &B::dieExplosionSound)
        .field("currentHealth", &B::currentHealth)
        .field("isDead", &B::isDead)
        .field("isPlaying", &B::isPlaying)
        .field("leftPos", &B::leftPos)
        .field("rightPos", &B::rightPos)
        .field("distance2bombs", &B::distance2bombs)
        .field("lastThrowPosX", &B::lastThrowPosX)
        .field("isThrowing", &B::isThrowing)
        .field("bombCounter", &B::bombCounter)
        .field("misspoint", &B::misspoint)
        .field("_direction", &B::_direction)
        .operation("Play", &B::Play)
        .operation("Flip", &B::Flip)
        .operation("ResetThrowBomb", &B::ResetThrowBomb);
}

}  // namespace

// The one function here with external linkage; the helpers sit in the unnamed namespace and can
// only be reached through it. A new boss behaviour needs a call or an add here.
void registerBossBehaviours() {
    rt::TypeRegistry& r = rt::TypeRegistry::global();
    // Kept ahead of the bosses: it adds BossManager, which the BOSS_1 and flying bomber entries
    // name as their base.
    registerArena(r);
    // BossTarget may be left unset, since onEnable then fills in the order's own entity.
    // attackOrders needs at least one group, or Play logs an error and starts nothing. current
    // counts from zero and is used as an index unchecked, so a value set by hand must be below the
    // number of groups: 0 to 2 for three.
    r.add<Boss1AttackOrder>("Boss1AttackOrder")
        .field("BossTarget", &Boss1AttackOrder::BossTarget)
        .field("attackOrders", &Boss1AttackOrder::attackOrders)
        .field("current", &Boss1AttackOrder::current)
        .operation("Play", &Boss1AttackOrder::Play);
    // Kept in a variable so the four calls below extend one entry instead of each adding the type
    // again.
    auto boss = r.add<BOSS_1>("BOSS_1").inherits<BossManager>();
    registerBossBody(boss);
    registerBossAttacks(boss);
    registerBossState(boss);
    registerBossOperations(boss);
    // The charging boss.
    registerHogriderBoss(r);
    // These last helpers take the registry, not a builder, because each adds its own types.
    registerGiantAndBeast(r);
    registerFlyingBomber(r);
}
