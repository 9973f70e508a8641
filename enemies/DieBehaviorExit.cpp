/*
 * Carries out an enemy's chosen exit, asking the world to destroy the entity in every case, either
 * at once or after a delay.
 */
#include "enemies/DieBehaviorExit.h"

#include "enemies/EnemyPool.h"
#include "player/Controller2D.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"

namespace {
constexpr float kFallOutSpeed = 8;  // units/s up, before it drops
constexpr float kBodySeconds = 1;   // a body lies this long
}  // namespace

void leaveByDieBehavior(rt::Entity& enemy, Enemy::DIEBEHAVIOR how, Controller2D* controller, rt::Vec3& velocity,
                        rt::TemplateRef effect, rt::Vec2 effectOffset) {
    switch (how) {
    case Enemy::DIEBEHAVIOR::FALLOUT:
        if (controller) controller->HandlePhysic = false;
        // Only sets the speed; the caller's own movement has to apply it and add gravity during
        // the second before the entity goes.
        velocity = {0, kFallOutSpeed, 0};
        enemy.world().destroy(enemy, kBodySeconds);
        break;
    case Enemy::DIEBEHAVIOR::BLOWUP:
        EnemyPool::place(effect, enemy.position().xy() + effectOffset);
        enemy.world().destroy(enemy);
        break;
    case Enemy::DIEBEHAVIOR::NORMAL: enemy.world().destroy(enemy, kBodySeconds); break;
    }
}
