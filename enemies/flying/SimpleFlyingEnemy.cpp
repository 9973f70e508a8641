/*
 * Patrols a box, hurts the player on contact and dies when its health runs out. update chooses
 * between patrol and, for a dead FALLOUT enemy, the fall; isStop freezes the patrol and the
 * animator, while touch damage and hits still count. die sets the flags that end patrol and
 * contact damage, then hands the body to leaveByDieBehavior. The health bar is an entity of its
 * own, removed in onDestroy.
 */
#include "enemies/flying/SimpleFlyingEnemy.h"

#include <algorithm>
#include <cmath>

#include "enemies/DieBehaviorExit.h"
#include "enemies/Facing.h"
#include "enemies/HealthBarEnemyNew.h"
#include "player/Controller2D.h"
#include "player/Player.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Layers.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr float kFallOutGravity = 35;  // units/s², a dead body dropping through the level
constexpr float kTurnDistance = 0.1f;  // units from its vertical target where it bobs back
constexpr int kPooledCopies = 2;
}  // namespace

void SimpleFlyingEnemy::awake() {
    controller = entity().get<Controller2D>();
    const rt::Vec3 at = entity().position();
    // Placed at x = 10 with minX and maxX of 3, it patrols from 7 to 13.
    targetR = at.x + maxX;
    targetL = at.x - minX;
    targetT = at.y + maxY;
    targetB = at.y - minY;
    currentHealth = health;
    healthBar = Enemy::makeHealthBar(entity(), healthBarOffset);
    if (SpawnSystemHelper* pool = SpawnSystemHelper::instance) pool->PreloadIfMissing(DestroyEffect, kPooledCopies);
}

void SimpleFlyingEnemy::update() {
    const float dt = time().deltaTime;
    if (isDead) {
        if (dieBehavior == DIEBEHAVIOR::FALLOUT) fallOut(dt);
        return;
    }
    if (!isPlaying || isStop) return;
    patrol(dt);
    if (rt::Entity* bar = healthBar.get()) {
        const rt::Vec3 s = bar->localScale();
        // The absolute value drops the sign set last frame, so the bar follows the entity's x
        // scale instead of flipping every frame.
        bar->setLocalScale({std::fabs(s.x) * (entity().localScale().x < 0 ? -1.0f : 1.0f), s.y, s.z});
    }
}

void SimpleFlyingEnemy::patrol(float dt) {
    rt::Vec3 at = entity().position();
    at.x += (isMovingRight ? speedX : -speedX) * dt;
    if (isMovingRight && at.x >= targetR) isMovingRight = false;
    else if (!isMovingRight && at.x <= targetL) isMovingRight = true;
    if (facesRight(entity()) != isMovingRight) entity().setEulerAngles({0, isMovingRight ? 0.0f : 180.0f, 0});
    const float target = isMovingTop ? targetT : targetB;
    // Covers a share of the remaining way: 3 units off with speedY 3 and a frame of 0.02 s, it
    // moves 0.06 of that, or 0.18 units. The clamp keeps a long frame from overshooting.
    at.y += (target - at.y) * std::clamp(speedY * dt, 0.0f, 1.0f);
    // The steps shrink as it gets nearer, so it turns within a tolerance instead of waiting for an
    // exact match.
    if (std::fabs(at.y - target) < kTurnDistance) isMovingTop = !isMovingTop;
    entity().setPosition({at.x, at.y, 0});
}

void SimpleFlyingEnemy::fallOut(float dt) {
    velocity.y -= kFallOutGravity * dt;
    if (controller) controller->Move(velocity * dt, false);
}

void SimpleFlyingEnemy::onTriggerStay(rt::Collider& other) {
    if (isDead || entity().destroyed()) return;
    Player* player = other.entity().get<Player>();
    if (!player || !player->isPlaying || player->entity().layer() == rt::Layers::index("HidingZone")) return;
    const float now = time().time;
    // nextDamage holds the time of the last touch, not the next one; its far negative start lets
    // the first touch hurt at once.
    if (now - nextDamage < rateDamage) return;
    nextDamage = now;
    const rt::Vec3 at = entity().position();
    if (makeDamage != 0) player->TakeDamage(makeDamage, at.xy(), &entity(), at);
}

void SimpleFlyingEnemy::TakeDamage(int damage, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) {
    if (isDead) return;
    currentHealth -= damage;
    // The casts keep the fraction from integer division: 70 of 100 health shows as 0.7, not 0.
    if (rt::Entity* bar = healthBar.get())
        if (auto* b = bar->get<HealthBarEnemyNew>()) b->UpdateValue(static_cast<float>(currentHealth) / static_cast<float>(health));
    if (currentHealth > 0) {
        SoundManager::PlaySfx(soundHit);
        return;
    }
    die();
}

void SimpleFlyingEnemy::die() {
    isPlaying = false;
    // Set before the item drop and the exit, so a further hit returns early and cannot pay out
    // twice.
    isDead = true;
    SoundManager::PlaySfx(soundDead);
    entity().sendMessage("SpawnItem");
    leaveByDieBehavior(entity(), dieBehavior, controller, velocity, DestroyEffect);
}

void SimpleFlyingEnemy::onDestroy() {
    if (rt::Entity* bar = healthBar.get()) world().destroy(*bar);
}

void SimpleFlyingEnemy::IOnStopMovingOn() {
    if (auto* a = entity().get<rt::Animator>()) a->setEnabled(false);
    isStop = true;
}

void SimpleFlyingEnemy::IOnStopMovingOff() {
    if (auto* a = entity().get<rt::Animator>()) a->setEnabled(true);
    isStop = false;
}
