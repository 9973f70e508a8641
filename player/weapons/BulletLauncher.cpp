/*
 * Takes the next copy of a bullet template from the scene's pool, places it, passes the launch
 * values to its Projectile and activates it. A null template, a missing pool or no copy gives
 * null, with nothing logged here.
 */
#include "player/weapons/BulletLauncher.h"

#include "player/weapons/Projectile.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "world/SpawnSystemHelper.h"

rt::Entity* launchBullet(const rt::TemplateRef& bullet, rt::Vec3 position, const BulletLaunch& launch) {
    if (!bullet || !SpawnSystemHelper::instance) return nullptr;
    rt::Entity* copy = SpawnSystemHelper::instance->GetNextObject(bullet, false);
    if (!copy) return nullptr;
    auto* projectile = copy->get<Projectile>();
    if (!projectile) {
        rt::Log::error("Bullet template " + bullet->resourcePath() + " has no Projectile");
        return nullptr;
    }
    copy->setActive(false);  // the ring may hand out a copy still in flight: relaunch it from scratch
    copy->setPosition(position);
    projectile->Initialize(launch.owner, launch.direction, {0, 0}, launch.powered, launch.homing, launch.damage,
                           launch.speed);
    // Activated last, so that whatever runs on enabling finds the new position and launch values
    // in place.
    copy->setActive(true);
    return copy;
}
