/*
 * Gives gun enemies their shared sight test, aiming and firing. start asks the pool for bullets
 * and an explosion; a derived class starts FireCo and shapes each shot through aimBarrel,
 * shotDirection and onShot. The routine has no end of its own, so whoever starts it must also stop
 * it.
 */
#include "enemies/strange/EnemyGun.h"

#include "enemies/CheckTargetHelper.h"
#include "enemies/EnemyPool.h"
#include "enemies/strange/StrangeEnemy.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr rt::Vec2 kAimOffset{0, 0.5f};  // aims at the character's middle, not its feet
constexpr int kPooledBullets = 8;
}  // namespace

void EnemyGun::awake() {
    checkTargetHelper_ = entity().get<CheckTargetHelper>();
    anim_ = entity().get<rt::Animator>();
}

void EnemyGun::start() {
    if (SpawnSystemHelper* pool = SpawnSystemHelper::instance) {
        pool->PreloadIfMissing(normalBullet, kPooledBullets);
        pool->PreloadIfMissing(explosionFX, 1);
    }
}

// It looks the way the character is (a character straight above counts as on its left).
bool EnemyGun::seesCharacter() {
    const rt::Entity* hero = strange::character();
    if (!checkTargetHelper_ || !hero) return false;
    return checkTargetHelper_->CheckTarget(entity().position().x < hero->position().x ? 1 : -1) != nullptr;
}

rt::Routine EnemyGun::FireCo() {
    for (;;) {
        for (int i = 0; i < normalNumberBulletsRound; ++i) {
            // The muzzle and direction are read after this wait, so the shot uses the turned
            // barrel.
            if (aimBarrel()) co_await rt::nextFrame();
            EnemyPool::shoot(normalBullet, muzzle(), entity(), shotDirection(), normalDamage, static_cast<float>(noralBulletSpeed));
            SoundManager::PlaySfx(normalSound);
            onShot();
            co_await rt::seconds(normalBulletRate2Bullets);
        }
        // Adds to the wait after the last bullet: with the defaults, shots leave at about 0, 0.3
        // and 0.6 s, and the next round starts at 2.9 s.
        co_await rt::seconds(normalGunRate);
    }
}

rt::Vec2 EnemyGun::targetDirection(rt::Vec2 from) const {
    const rt::Entity* hero = strange::character();
    return hero ? (hero->position().xy() + kAimOffset - from).normalized() : rt::Vec2{};
}

// Read anew for each shot, so bullets follow a moving muzzle.
rt::Vec2 EnemyGun::muzzle() const { return (normalPoint ? normalPoint.get() : &entity())->position().xy(); }

void EnemyGun::explode() { EnemyPool::place(explosionFX, entity().position().xy()); }
