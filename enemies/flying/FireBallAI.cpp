#include "enemies/flying/FireBallAI.h"

#include "player/weapons/Projectile.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"

void FireBallAI::awake() { oldY = entity().position().y; }

void FireBallAI::update() {
    const float y = entity().position().y;
    // Held still (a paused game) it keeps the way it faced.
    if (y != oldY) entity().setLocalScale({1, y > oldY ? 1.0f : -1.0f, 1});
    oldY = y;
}

void FireBallAI::TakeDamage(int /*damage*/, rt::Vec2 /*force*/, rt::Entity* instigator, rt::Vec3 /*hitPoint*/) {
    if (isKillByProjectile && instigator && instigator->get<Projectile>()) world().destroy(entity());
}
