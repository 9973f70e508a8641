/*
 * Moves a single shell and decides what makes it burst. The allowMoving flag gates everything:
 * until Action sets it, the shell neither moves nor reacts to contacts or bullets. A contact or a
 * hit on a moving shell ends in burst, which clears the flag again and retires the entity.
 */
#include "enemies/FallingProjectileBulletBullet.h"

#include <cmath>
#include <numbers>

#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

// A shell can be used again, so each activation starts out hanging.
void FallingProjectileBulletBullet::onEnable() { allowMoving = false; }

void FallingProjectileBulletBullet::Action(rt::Vec2 moveDirection, float moveSpeed, rt::Entity* owner) {
    Owner = owner;
    speed = moveSpeed;
    direction = moveDirection;
    allowMoving = true;
    // The shell is turned to its heading and update moves it along its own right: (0, -1) gives
    // -90 degrees, so right points down.
    const float degrees = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
    entity().setEulerAngles({0, 0, degrees});
}

void FallingProjectileBulletBullet::update() {
    if (allowMoving) entity().translate(rt::Vec3(entity().right() * (speed * time().deltaTime), 0));
}

void FallingProjectileBulletBullet::onTriggerEnter(rt::Collider& other) {
    if (!allowMoving || !targetLayer.contains(other.entity().layer())) return;
    // Shells of one row share an Owner; without this test neighbours that touch would burst each
    // other.
    if (Owner)
        if (auto* sibling = other.entity().get<FallingProjectileBulletBullet>(); sibling && sibling->Owner == Owner) return;
    SoundManager::PlaySfx(soundExplosion);
    if (auto* target = other.entity().get<ICanTakeDamage>()) {
        rt::Entity* character = GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr;
        target->TakeDamage(damageToGive, {0, 0}, character, {});
    }
    burst();
}

void FallingProjectileBulletBullet::TakeDamage(int /*damage*/, rt::Vec2 /*force*/, rt::Entity* /*instigator*/,
                                               rt::Vec3 /*hitPoint*/) {
    // The amount of damage plays no part: one hit is enough.
    if (allowMoving) burst();
}

void FallingProjectileBulletBullet::burst() {
    SpawnSystemHelper::Spawn(world(), ExplosionFX, entity().position());
    // With the flag down, a further contact in the same step cannot burst the shell twice.
    allowMoving = false;
    SpawnSystemHelper::Retire(entity());
}
