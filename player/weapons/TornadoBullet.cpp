#include "player/weapons/TornadoBullet.h"

#include "player/weapons/BulletLauncher.h"
#include "runtime/core/Entity.h"
#include "session/SoundManager.h"

void TornadoBullet::Init(bool twoDirection, int damage, float speed) {
    TA_twoDirection = twoDirection;
    damagePerBullet = damage;
    bulletSpeed = speed;
}

void TornadoBullet::onEnable() {
    SoundManager::PlaySfx(sound);
    const rt::Vec3 here = entity().position();
    launchBullet(projectile, here, {&entity(), {1, 0}, false, false, damagePerBullet, bulletSpeed});
    if (TA_twoDirection) launchBullet(projectile, here, {&entity(), {-1, 0}, false, false, damagePerBullet, bulletSpeed});
    entity().setActive(false);
}
