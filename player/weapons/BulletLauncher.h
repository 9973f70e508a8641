#pragma once
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"

namespace rt {
class Entity;
}

/// What every gun, dart and burst does per bullet: take the next pooled copy, place it, launch it.
struct BulletLaunch {
    rt::Entity* owner = nullptr;
    rt::Vec2 direction{1, 0};
    bool powered = false;
    bool homing = false;
    int damage = -1;      ///< negative: the bullet's own
    float speed = 0;      ///< 0: the bullet's own
};

/// Places the next pooled copy of `bullet` at `position`, launches it and activates it; the copy, or
/// null when the template is not pooled or not a bullet (logged).
rt::Entity* launchBullet(const rt::TemplateRef& bullet, rt::Vec3 position, const BulletLaunch& launch);
