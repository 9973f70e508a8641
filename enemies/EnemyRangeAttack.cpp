#include "enemies/EnemyRangeAttack.h"

#include <cmath>
#include <numbers>

#include "player/weapons/Projectile.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {

constexpr int kPooledBullets = 8;  // bullets of one kind in flight at once, all shooters together
constexpr int kPooledMuzzles = 4;

float degreesOf(rt::Vec2 v) { return std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>; }

}  // namespace

// Bullets come from the pool: a level that forgot to preload them gets them here.
void EnemyRangeAttack::start() {
    if (SpawnSystemHelper* pool = SpawnSystemHelper::instance) {
        pool->PreloadIfMissing(bullet, kPooledBullets);
        pool->PreloadIfMissing(muzzleFX, kPooledMuzzles);
    }
}

bool EnemyRangeAttack::AllowAction() {
    if (time().time - lastShoot <= shootingRate) return false;
    lastShoot = time().time;
    return true;
}

void EnemyRangeAttack::Shoot(rt::Vec2 direction) { startRoutine(shoot(direction)); }

rt::Routine EnemyRangeAttack::shoot(rt::Vec2 direction) {
    SpawnSystemHelper* pool = SpawnSystemHelper::instance;
    if (rt::Entity* shot = pool ? pool->GetNextObject(bullet, false) : nullptr) {
        shot->setPosition(muzzle());
        if (auto* projectile = shot->get<Projectile>())
            projectile->Initialize(&entity(), direction, {}, false, false, damage, bulletSpeed);
        shot->setActive(true);
    }
    SoundManager::PlaySfx(soundAttack);
    if (rt::Entity* flash = pool && muzzleFX ? pool->GetNextObject(muzzleFX, muzzle().xy()) : nullptr)
        if (direction != rt::Vec2{}) flash->setEulerAngles({0, 0, degreesOf(direction)});
    if (++multiShootCounter >= multiShoot) {
        multiShootCounter = 0;
        co_return;
    }
    co_await rt::seconds(multiShootRate);
    // Long ago, whatever the level's clock says: the owner's next check fires the burst's next shot.
    lastShoot = -shootingRate;
}

rt::Vec3 EnemyRangeAttack::muzzle() const { return (firePoint ? firePoint->position() : entity().position()); }
