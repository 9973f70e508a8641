/*
 * Turns the polled shoot control into shots of the held gun. Shoot() checks the swap pause, the
 * rate, GunState and the saved rounds, then launches the bullets and schedules two follow-ups: a
 * per-shot reload begun by update() on a later frame, and an ammunition check after the gun's
 * rate. Both kinds of reload block firing through GunState, but one ends by a timestamp in
 * update() and the other by a delayed call.
 */
#include "player/weapons/PlayerGun.h"

#include <cmath>
#include <numbers>

#include "player/Player.h"
#include "player/weapons/BulletLauncher.h"
#include "player/weapons/GunManager.h"
#include "player/weapons/GunTypeID.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "runtime/core/World.h"
#include "session/GlobalValue.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr float kSwapPause = 0.3f;     // seconds without shooting after a gun change
constexpr float kJitter = 0.1f;        // units of vertical scatter at the muzzle
constexpr float kSpreadStep = 10;      // degrees between the fanned bullets of one shot

rt::Vec2 rotated(rt::Vec2 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}
}  // namespace

void PlayerGun::start() {
    player_ = entity().get<Player>();
    GunManager* manager = GunManager::Instance;
    if (!manager) return;
    if (GunTypeID* gun = manager->getGunID()) SetGun(*gun);
    manager->ResetGunBullet();
    // This comes last so that the remembered special gun, not the one from getGunID(), ends up
    // held.
    if (GunTypeID* carried = GunManager::gunOf(GlobalValue::currentGunTypeID)) manager->SetNewGunDuringGameplay(*carried);
}

void PlayerGun::update() {
    // A dead character leaves before the code below, so no per-shot reload can begin while it is
    // dead.
    if (player_ && player_->isDead) {
        StopAfterShot();
        return;
    }
    // The frame test keeps the reload from starting in the frame of the shot itself.
    if (afterShotPending_ && time().frameCount >= afterShotFrame_) {
        afterShotPending_ = false;
        if (gunTypeID && gunTypeID->reloadPerShoot) {
            GunState = GunHandlerState::RELOADING;
            setAnimBool("isReloadPerShootNeeded", true);
            perShotReloading_ = true;
            perShotReloadEnds_ = time().time + gunTypeID->reloadTime;
        }
    }
    if (perShotReloading_ && time().time >= perShotReloadEnds_) endPerShotReload();
}

void PlayerGun::SetGun(GunTypeID& gun) {
    if (auto* anim = entity().get<rt::Animator>()) anim->overrides = gun.animatorOverride;
    gunTypeID = &gun;
    setAnimTrigger("swap-gun");
    allowShooting = false;
    if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->swapGun);
    // The name must match the method's, since the call is made by string; until it comes, Shoot()
    // refuses to fire.
    invoke("AllowShooting", kSwapPause);
}

void PlayerGun::AllowShooting() { allowShooting = true; }

void PlayerGun::Shoot(bool hold) {
    // Releasing the control re-arms a SingleShoot gun.
    if (!hold) {
        isShooting = false;
        return;
    }
    if (!gunTypeID || (isShooting && gunTypeID->shootingMethob == ShootingMethob::SingleShoot)) return;
    // Set before the remaining checks, so a SingleShoot press refused by them is used up as well
    // and needs a release before the next try. AutoShoot tries again on every held poll.
    isShooting = true;
    GunTypeID& gun = *gunTypeID;
    const float now = time().time;
    // The saved rounds are read last: the cheap checks turn most held frames away first.
    if (!allowShooting || now < lastTimeShooting + gun.rate || GunState != GunHandlerState::AVAILABLE || gun.bullet() < 1)
        return;
    lastTimeShooting = now;
    if (!gun.unlimitedBullet) gun.bullet(gun.bullet() - 1);
    setAnimTrigger("shot");
    afterShotPending_ = true;
    afterShotFrame_ = time().frameCount + 1;
    const rt::Vec2 direction = aimDirection();
    for (int i = 0; i < gun.maxBulletPerShoot; ++i) fireBullet(i, direction);
    SoundManager::PlaySfx(gun.soundFire, gun.soundFireVolume);
    // A newer shot replaces the waiting check, so it runs one rate interval after the latest shot
    // and not once for each.
    cancelInvoke("CheckBulletRemain");
    invoke("CheckBulletRemain", gun.rate);
}

void PlayerGun::fireBullet(int index, rt::Vec2 direction) {
    GunTypeID& gun = *gunTypeID;
    // The exact comparison works because aimDirection() returns precisely {0, 1} for 90.
    const rt::EntityRef& point = direction == rt::Vec2{0, 1} && firePointUp ? firePointUp : firePoint;
    const rt::Entity* muzzle = point ? point.get() : &entity();
    // Drawn afresh for each bullet, so the bullets of one shot do not all leave from the same
    // height.
    const float jitter = random().range(-kJitter, kJitter);
    const rt::Vec3 start = muzzle->position() + rt::Vec3(0, jitter, 0);
    if (gun.isSpreadBullet && index > 0) {
        // Odd bullets fan up, even ones down: 0°, +10°, -10°, +20°, -20°, ...
        const int step = (index + 1) / 2;
        // Integer division pairs the bullets: indexes 3 and 4 both give step 2, so +20° and -20°.
        // direction is a by-value copy, so each turn starts from the aim and does not add to the
        // last one.
        direction = rotated(direction, (index % 2 == 1 ? kSpreadStep : -kSpreadStep) * static_cast<float>(step));
    }
    launchBullet(gun.bulletPrefab, start, {&entity(), direction, false, gun.useTrack, gun.damage, static_cast<float>(gun.bulletSpeed)});
    if (gun.muzzleFX && SpawnSystemHelper::instance) {
        if (rt::Entity* flash = SpawnSystemHelper::instance->GetNextObject(gun.muzzleFX, start.xy())) {
            const float degrees = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
            flash->setEulerAngles({0, 0, degrees});
        }
    }
}

rt::Vec2 PlayerGun::aimDirection() const {
    const float facing = entity().localScale().x >= 0 ? 1.f : -1.f;
    const int aim = player_ ? player_->aim_angle : 0;
    switch (aim) {
    case 45: return {facing, 1};
    case -45: return {facing, -1};
    case 90: return {0, 1};
    // Aiming down while standing on the ground fires straight ahead instead. player_ cannot be
    // null here, since without a Player the aim is 0.
    case -90: return player_->isGrounded() ? rt::Vec2{facing, 0} : rt::Vec2{0, -1};
    default: return {facing, 0};
    }
}

void PlayerGun::CheckBulletRemain() {
    if (!gunTypeID || gunTypeID->unlimitedBullet || gunTypeID->bullet() > 0) return;
    // Forgetting the special gun keeps start() from handing the spent gun back at the next level.
    GlobalValue::currentGunTypeID = {};
    if (GunManager::Instance) GunManager::Instance->BackToDefaultGun();
}

void PlayerGun::ReloadGun() {
    if (!gunTypeID) return;
    GunState = GunHandlerState::RELOADING;
    setAnimTrigger("reload");
    setAnimBool("reloading", true);
    invoke("ReloadComplete", gunTypeID->reloadTime);
    SoundManager::PlaySfx(gunTypeID->reloadSound, gunTypeID->reloadSoundVolume);
}

void PlayerGun::ReloadComplete() {
    // Counts the end of the reload as a shot, so the gun's rate must pass once more before firing.
    lastTimeShooting = time().time;
    setAnimBool("reloading", false);
    GunState = GunHandlerState::AVAILABLE;
}

void PlayerGun::SetState(GunHandlerState state) { GunState = state; }

// update() calls this on every frame of the death, so it has to be harmless when repeated: the
// flag lets the reload end only once. A reload begun by ReloadGun() is left to its own delayed
// call.
void PlayerGun::StopAfterShot() {
    afterShotPending_ = false;
    if (perShotReloading_) endPerShotReload();
}

// Unlike ReloadComplete(), this leaves lastTimeShooting alone, so the rate is still measured from
// the shot itself.
void PlayerGun::endPerShotReload() {
    perShotReloading_ = false;
    GunState = GunHandlerState::AVAILABLE;
    setAnimBool("isReloadPerShootNeeded", false);
}

void PlayerGun::setAnimBool(const char* name, bool value) {
    auto* anim = entity().get<rt::Animator>();
    if (anim && anim->hasParameter(name)) anim->setBool(name, value);
}

void PlayerGun::setAnimTrigger(const char* name) {
    auto* anim = entity().get<rt::Animator>();
    if (anim && anim->hasParameter(name)) anim->setTrigger(name);
}
