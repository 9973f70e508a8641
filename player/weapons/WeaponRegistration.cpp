/*
 * Describes the weapon behaviours to the global type registry, pairing a text name with each
 * listed member so that fields can be reached, and operations called, by name. Three local helpers
 * split the types into bullets, thrown and melee weapons, and guns, and registerWeaponBehaviours
 * runs them in turn. The compiler checks the member pointers but not the strings beside them, so
 * renaming a string means renaming it wherever it is used as well. Members left out of an entry
 * cannot be reached through it.
 */
#include "player/weapons/WeaponRegistration.h"

#include "player/weapons/BulletCarrierControl.h"
#include "player/weapons/CollectGunItem.h"
#include "player/weapons/Grenade.h"
#include "player/weapons/GunManager.h"
#include "player/weapons/GunTypeID.h"
#include "player/weapons/MeleeAttack.h"
#include "player/weapons/PlayerGrenade.h"
#include "player/weapons/PlayerGun.h"
#include "player/weapons/Projectile.h"
#include "player/weapons/RangeAttack.h"
#include "player/weapons/SimpleProjectile.h"
#include "player/weapons/SpreadBullet.h"
#include "player/weapons/TornadoBullet.h"
#include "runtime/core/TypeRegistry.h"

namespace {

// Owner, Direction and InitialVelocity are left out because they belong to a single flight.
// isUseRadar is listed, but SimpleProjectile clears it in onDisable, so a value set through this
// entry lasts at most until that copy is first switched off.
void registerBullets(rt::TypeRegistry& r) {
    r.add<Projectile>("Projectile")
        .field("Speed", &Projectile::Speed)
        .field("Damage", &Projectile::Damage)
        .field("LayerCollision", &Projectile::LayerCollision)
        .field("isPower", &Projectile::isPower)
        .field("isUseRadar", &Projectile::isUseRadar)
        .field("radarRadius", &Projectile::radarRadius);
    // The inherited entry supplies Speed, Damage and the other shared fields, so they are listed
    // once, on the base. timeLiveCounter and isDestroy are absent because onEnable overwrites
    // both; timeToLive is the value to change for a longer flight. Calling DestroyProjectile by
    // name follows the same path as a hit, so a second call in one flight does nothing.
    r.add<SimpleProjectile>("SimpleProjectile")
        .inherits<Projectile>()
        .field("DestroyEffect", &SimpleProjectile::DestroyEffect)
        .field("pointToGivePlayer", &SimpleProjectile::pointToGivePlayer)
        .field("timeToLive", &SimpleProjectile::timeToLive)
        .field("newBulletEffect", &SimpleProjectile::newBulletEffect)
        .field("soundHitEnemy", &SimpleProjectile::soundHitEnemy)
        .field("soundHitEnemyVolume", &SimpleProjectile::soundHitEnemyVolume)
        .field("soundHitNothing", &SimpleProjectile::soundHitNothing)
        .field("soundHitNothingVolume", &SimpleProjectile::soundHitNothingVolume)
        .field("bulletFeature", &SimpleProjectile::bulletFeature)
        .operation("DestroyProjectile", &SimpleProjectile::DestroyProjectile);
    // There is no operation here because activation itself launches the ring. numberBullet sets
    // both the spacing and the number of copies requested at load: 10 gives a bullet every 36
    // degrees, 4 gives one every 90.
    r.add<SpreadBullet>("SpreadBullet")
        .field("numberBullet", &SpreadBullet::numberBullet)
        .field("damagePerBullet", &SpreadBullet::damagePerBullet)
        .field("projectile", &SpreadBullet::projectile)
        .field("bulletSpeed", &SpreadBullet::bulletSpeed);
    // Init overwrites TA_twoDirection, damagePerBullet and bulletSpeed, so the values given here
    // count for a burst that is activated without it. projectile and sound are not touched by Init
    // and keep what was set here.
    r.add<TornadoBullet>("TornadoBullet")
        .field("TA_twoDirection", &TornadoBullet::TA_twoDirection)
        .field("damagePerBullet", &TornadoBullet::damagePerBullet)
        .field("projectile", &TornadoBullet::projectile)
        .field("bulletSpeed", &TornadoBullet::bulletSpeed)
        .field("sound", &TornadoBullet::sound);
    // Only fields are listed, so this type offers no operation to call by name.
    r.add<BulletCarrierControl>("BulletCarrierControl")
        .field("speed", &BulletCarrierControl::speed)
        .field("destroyObj", &BulletCarrierControl::destroyObj)
        .field("dropBullet", &BulletCarrierControl::dropBullet)
        .field("soundDestroy", &BulletCarrierControl::soundDestroy);
}

// Covers melee and the dart attack as well as grenades, so a new attack that is neither a bullet
// nor a gun fits here.
void registerThrows(rt::TypeRegistry& r) {
    // DoExplosion is also what a powered SimpleProjectile calls directly on the blast it creates,
    // so a change to it affects both that path and calls by name.
    r.add<Grenade>("Grenade")
        .field("onlyBlowWhenContactCollision", &Grenade::onlyBlowWhenContactCollision)
        .field("delayBlowUp", &Grenade::delayBlowUp)
        .field("soundDestroy", &Grenade::soundDestroy)
        .field("DestroyFX", &Grenade::DestroyFX)
        .field("collisionLayer", &Grenade::collisionLayer)
        .field("makeDamage", &Grenade::makeDamage)
        .field("radius", &Grenade::radius)
        .field("collideWithTheGroundUnderPosY", &Grenade::collideWithTheGroundUnderPosY)
        .operation("DoExplosion", &Grenade::DoExplosion);
    // Both the limit, maxGrenade, and the current count, grenadeRemaining, are exposed, so the
    // count can be read or set apart from the two operations.
    r.add<PlayerGrenade>("PlayerGrenade")
        .field("maxGrenade", &PlayerGrenade::maxGrenade)
        .field("grenade", &PlayerGrenade::grenade)
        .field("throwPoint", &PlayerGrenade::throwPoint)
        .field("throwForce", &PlayerGrenade::throwForce)
        .field("grenade_damage", &PlayerGrenade::grenade_damage)
        .field("grenade_radius", &PlayerGrenade::grenade_radius)
        .field("grenadeRemaining", &PlayerGrenade::grenadeRemaining)
        .operation("ThrowGrenade", &PlayerGrenade::ThrowGrenade)
        .operation("AddGrenade", &PlayerGrenade::AddGrenade);
    // Settings and run-time state go through the same field call, so the registry is given no mark
    // that tells them apart; only the order and the note between them do. Keep new state below
    // that note.
    r.add<MeleeAttack>("MeleeAttack")
        .field("CollisionMask", &MeleeAttack::CollisionMask)
        .field("multiDamage", &MeleeAttack::multiDamage)
        .field("damageToGive", &MeleeAttack::damageToGive)
        .field("pushObject", &MeleeAttack::pushObject)
        .field("MeleePoint", &MeleeAttack::MeleePoint)
        .field("areaSize", &MeleeAttack::areaSize)
        .field("attackRate", &MeleeAttack::attackRate)
        .field("attackAfterTime", &MeleeAttack::attackAfterTime)
        .field("soundCombo1", &MeleeAttack::soundCombo1)
        .field("soundCombo2", &MeleeAttack::soundCombo2)
        .field("hitEffect", &MeleeAttack::hitEffect)
        .field("combo", &MeleeAttack::combo)
        .field("comboTime", &MeleeAttack::comboTime)
        .field("playEarthQuakeOnHit", &MeleeAttack::playEarthQuakeOnHit)
        .field("_eqTime", &MeleeAttack::_eqTime)
        .field("_eqSpeed", &MeleeAttack::_eqSpeed)
        .field("_eqSize", &MeleeAttack::_eqSize)
        // Run-time state, readable by --watch.
        .field("extraDamage", &MeleeAttack::extraDamage)
        .field("timer", &MeleeAttack::timer)
        .field("currentCombo", &MeleeAttack::currentCombo)
        .operation("Attack", &MeleeAttack::Attack)
        .operation("Check4Hit", &MeleeAttack::Check4Hit)
        .operation("PlaySoundAttack", &MeleeAttack::PlaySoundAttack)
        .operation("ComboEnd", &MeleeAttack::ComboEnd);
    // The field called "Projectile" is the normal dart's template and is separate from the type
    // registered under the same name. Normal throws are described by normalSpeadBullet, Projectile
    // and normalDamage, powered ones by speadBullet, ProjectilePower and powerDamage. The odd
    // spelling is part of the name, so correcting it in the string alone would break lookups. Fire
    // needs a bool argument that selects between the two kinds.
    r.add<RangeAttack>("RangeAttack")
        .field("FirePoint", &RangeAttack::FirePoint)
        .field("standToFire", &RangeAttack::standToFire)
        .field("standTime", &RangeAttack::standTime)
        .field("fireDelay", &RangeAttack::fireDelay)
        .field("fireRate", &RangeAttack::fireRate)
        .field("inverseDirection", &RangeAttack::inverseDirection)
        .field("bulletSpeed", &RangeAttack::bulletSpeed)
        .field("normalSpeadBullet", &RangeAttack::normalSpeadBullet)
        .field("Projectile", &RangeAttack::Projectile)
        .field("normalDamage", &RangeAttack::normalDamage)
        .field("useTrack", &RangeAttack::useTrack)
        .field("speadBullet", &RangeAttack::speadBullet)
        .field("ProjectilePower", &RangeAttack::ProjectilePower)
        .field("powerDamage", &RangeAttack::powerDamage)
        .field("soundAttack", &RangeAttack::soundAttack)
        // Run-time state, readable by --watch.
        .field("extraDamage", &RangeAttack::extraDamage)
        .field("nextFire", &RangeAttack::nextFire)
        .operation("Fire", &RangeAttack::Fire);
}

void registerGuns(rt::TypeRegistry& r) {
    // As with the darts, a name such as "shootingMethob" must be used exactly as it is spelled
    // here.
    r.add<GunTypeID>("GunTypeID")
        .field("bulletPrefab", &GunTypeID::bulletPrefab)
        .field("bulletSpeed", &GunTypeID::bulletSpeed)
        .field("unlockDefault", &GunTypeID::unlockDefault)
        .field("gunType", &GunTypeID::gunType)
        .field("gunID", &GunTypeID::gunID)
        .field("animatorOverride", &GunTypeID::animatorOverride)
        .field("unlimitedBullet", &GunTypeID::unlimitedBullet)
        .field("maxBullet", &GunTypeID::maxBullet)
        .field("shootingMethob", &GunTypeID::shootingMethob)
        .field("rate", &GunTypeID::rate)
        .field("reloadTime", &GunTypeID::reloadTime)
        .field("soundFire", &GunTypeID::soundFire)
        .field("soundFireVolume", &GunTypeID::soundFireVolume)
        .field("reloadSound", &GunTypeID::reloadSound)
        .field("reloadSoundVolume", &GunTypeID::reloadSoundVolume)
        .field("reloadPerShoot", &GunTypeID::reloadPerShoot)
        .field("isSpreadBullet", &GunTypeID::isSpreadBullet)
        .field("maxBulletPerShoot", &GunTypeID::maxBulletPerShoot)
        .field("muzzleFX", &GunTypeID::muzzleFX)
        .field("damage", &GunTypeID::damage)
        .field("useTrack", &GunTypeID::useTrack)
        .field("UpgradeSteps", &GunTypeID::UpgradeSteps)
        .operation("ResetBullet", &GunTypeID::ResetBullet)
        .operation("UpgradeCharacter", &GunTypeID::UpgradeCharacter);
    // The cast on NextGun picks the version without arguments; with overloads, a bare member
    // pointer would leave the compiler unable to deduce which one is meant. Any other version
    // stays out of reach by name.
    r.add<GunManager>("GunManager")
        .field("listGun", &GunManager::listGun)
        .field("listGunPicked", &GunManager::listGunPicked)
        .field("currentPos", &GunManager::currentPos)
        .operation("ResetPlayerCarryGun", &GunManager::ResetPlayerCarryGun)
        .operation("AddBullet", &GunManager::AddBullet)
        .operation("ResetGunBullet", &GunManager::ResetGunBullet)
        .operation("NextGun", static_cast<void (GunManager::*)()>(&GunManager::NextGun))
        .operation("BackToDefaultGun", &GunManager::BackToDefaultGun);
    // "allowShooting" is a field and "AllowShooting" an operation, told apart by case as well as
    // by kind, so names must be given with exact capitals. Only firePoint and firePointUp stand
    // above the run-time note; what follows it changes during play.
    r.add<PlayerGun>("PlayerGun")
        .field("firePoint", &PlayerGun::firePoint)
        .field("firePointUp", &PlayerGun::firePointUp)
        // Run-time state, readable by --watch.
        .field("gunTypeID", &PlayerGun::gunTypeID)
        .field("GunState", &PlayerGun::GunState)
        .field("lastTimeShooting", &PlayerGun::lastTimeShooting)
        .field("allowShooting", &PlayerGun::allowShooting)
        .field("isShooting", &PlayerGun::isShooting)
        .operation("AllowShooting", &PlayerGun::AllowShooting)
        .operation("Shoot", &PlayerGun::Shoot)
        .operation("CheckBulletRemain", &PlayerGun::CheckBulletRemain)
        .operation("ReloadGun", &PlayerGun::ReloadGun)
        .operation("ReloadComplete", &PlayerGun::ReloadComplete)
        .operation("SetState", &PlayerGun::SetState);
    // "gunTypeID" appears on PlayerGun too; the two entries are independent, since a field name
    // belongs to the type it is added to.
    r.add<CollectGunItem>("CollectGunItem")
        .field("gunTypeID", &CollectGunItem::gunTypeID)
        .field("soundCollect", &CollectGunItem::soundCollect)
        .operation("Collect", &CollectGunItem::Collect);
}

}  // namespace

// Must run before anything looks these types up by name. The only entry that builds on another is
// SimpleProjectile, and its base is in the same helper, so the three calls do not depend on each
// other's order. A new weapon behaviour needs an entry in one of them.
void registerWeaponBehaviours() {
    rt::TypeRegistry& r = rt::TypeRegistry::global();
    registerBullets(r);
    registerThrows(r);
    registerGuns(r);
}
