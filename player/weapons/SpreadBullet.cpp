#include "player/weapons/SpreadBullet.h"

#include <cmath>
#include <numbers>

#include "player/weapons/BulletLauncher.h"
#include "runtime/core/Entity.h"
#include "world/SpawnSystemHelper.h"

// A level need not list the shots in its pool: enough copies are made once, at load.
void SpreadBullet::awake() {
    if (SpawnSystemHelper::instance) SpawnSystemHelper::instance->PreloadIfMissing(projectile, numberBullet);
}

void SpreadBullet::onEnable() {
    const rt::Vec3 here = entity().position();
    for (int i = 0; i < numberBullet; ++i) {
        const float radians = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(numberBullet);
        launchBullet(projectile, here,
                     {&entity(), {std::cos(radians), std::sin(radians)}, false, false, damagePerBullet, bulletSpeed});
    }
    entity().setActive(false);
}
