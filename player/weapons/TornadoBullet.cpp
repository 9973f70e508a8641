#include "player/weapons/TornadoBullet.h"

#include "player/weapons/BulletLauncher.h"
#include "runtime/core/Entity.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr int kPooledWinds = 4;  // two bursts of two in flight at once
}

void TornadoBullet::Init(bool twoDirection, int damage, float speed) {
    TA_twoDirection = twoDirection;
    damagePerBullet = damage;
    bulletSpeed = speed;
}

void TornadoBullet::preloadSpawns(SpawnSystemHelper& pool) const { pool.PreloadIfMissing(projectile, kPooledWinds); }

// A level need not list the shots in its pool: enough copies are made once, at load.
void TornadoBullet::awake() {
    if (SpawnSystemHelper::instance) preloadSpawns(*SpawnSystemHelper::instance);
}

void TornadoBullet::onEnable() {
    SoundManager::PlaySfx(sound);
    const rt::Vec3 here = entity().position();
    launchBullet(projectile, here, {&entity(), {1, 0}, false, false, damagePerBullet, bulletSpeed});
    if (TA_twoDirection) launchBullet(projectile, here, {&entity(), {-1, 0}, false, false, damagePerBullet, bulletSpeed});
    entity().setActive(false);
}
