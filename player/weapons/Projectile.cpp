/*
 * Launches pooled bullets and finds what they hit by casting a line from last frame's position to
 * the current one. Each hit is sorted by dispatch() into one of the protected hooks, where derived
 * bullets react. update() must run after the bullet has moved and before lateUpdate() records the
 * end of the segment.
 */
#include "player/weapons/Projectile.h"

#include <cmath>
#include <numbers>

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "session/ICanTakeDamage.h"
#include "player/weapons/SimpleProjectile.h"

void Projectile::Initialize(rt::Entity* owner, rt::Vec2 direction, rt::Vec2 initialVelocity, bool powerBullet,
                            bool useRadar, int damage, float speed) {
    isPower = powerBullet;
    if (damage >= 0) Damage = damage;
    if (speed > 0) {
        // Saved only on the first override: with Speed 10, launches at 25 and then 30 keep
        // originalSpeed at 10, and a later launch with speed 0 restores 10.
        if (!newSpeed) originalSpeed = Speed;
        Speed = speed;
        newSpeed = true;
    } else if (newSpeed) {
        Speed = originalSpeed;
        newSpeed = false;
    }
    pointAlong(direction);
    Direction = direction;
    InitialVelocity = initialVelocity;
    Owner = owner;
    isUseRadar = useRadar;
    OnInitialized();
}

void Projectile::start() { lastPosition = entity().position().xy(); }

void Projectile::update() {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics) return;
    const rt::Vec2 here = entity().position().xy();
    physics->linecastAll(lastPosition, here, LayerCollision, hits_);
    for (const rt::RaycastHit& hit : hits_) {
        if (!entity().activeInHierarchy()) break;  // a hit sent it back to the pool
        // The line can cross the bullet's own collider, which must not count as a hit.
        if (&hit.collider->entity() == &entity()) continue;
        dispatch(hit);
    }
}

void Projectile::lateUpdate() { lastPosition = entity().position().xy(); }

void Projectile::pointAlong(rt::Vec2 direction) {
    if (direction == rt::Vec2{}) return;
    const float degrees = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
    entity().setEulerAngles({0, 0, degrees});
}

void Projectile::dispatch(const rt::RaycastHit& hit) {
    rt::Entity& other = hit.collider->entity();
    // Tested first, so that bullets of one owner do not damage each other.
    if (auto* bullet = other.get<SimpleProjectile>(); bullet && bullet->Owner == Owner) {
        OnCollideOwner();
        return;
    }
    if (auto* damaged = other.get<ICanTakeDamage>()) {
        // Another projectile goes to the general hook even if it can take damage.
        if (other.get<Projectile>()) OnCollideOther(hit);
        else OnCollideTakeDamage(hit, *damaged);
        return;
    }
    OnCollideOther(hit);
}
