/*
 * Moves a spider between two fixed points with one endless routine, MovingCo, which awake starts
 * in Auto mode and update starts on first sight in DetectPlayer mode. The flag isMoving records
 * that the routine is running, and disabling the spider ends both. Damage lowers currentHealth and
 * the bar until die stops the motion and hands the body to dropDeadBody. Meanwhile update redraws
 * the thread from the top point to the body.
 */
#include "enemies/strange/EnemySpider.h"

#include <algorithm>

#include "enemies/CheckTargetHelper.h"
#include "enemies/strange/DeadBody.h"
#include "enemies/strange/StrangeEnemy.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "runtime/render/LineRenderer.h"
#include "session/SoundManager.h"

namespace {
constexpr float kBodySeconds = 1.5f;  // until the body is gone
}  // namespace

void EnemySpider::awake() {
    currentHealth = health;
    const rt::Vec2 start = entity().position().xy();
    // Both ends are fixed once in world space, so moving the body does not shift them. With the
    // default offsets, a start at (4, 10) gives a top of (4, 10) and a bottom of (4, 7).
    upPoint = start + localUpPoint;
    downPoint = start + localDownPoint;
    if (attackType == AttackType::Auto) startRoutine(MovingCo());
    healthBar = strange::makeBar(entity(), healthBarOffset);
    if (attackType == AttackType::DetectPlayer) checkTargetHelper = entity().get<CheckTargetHelper>();
}

void EnemySpider::onEnable() {
    // A zero upPoint counts as not yet worked out, which avoids sending the body to the world
    // origin.
    if (upPoint != rt::Vec2{} && !isMoving) entity().setPosition(upPoint);
}

void EnemySpider::update() {
    if (rt::LineRenderer* line = thread()) {
        line->setPositionCount(isDead ? 0 : 2);
        if (!isDead) {
            line->setPosition(0, rt::Vec3(upPoint, 0));
            line->setPosition(1, entity().position());
        }
    }
    // Testing isMoving first keeps a second MovingCo from starting and fighting the first over the
    // position.
    if (!isMoving && attackType == AttackType::DetectPlayer && checkTargetHelper && checkTargetHelper->CheckTarget(1))
        startRoutine(MovingCo());
}

void EnemySpider::onDisable() {
    stopAllRoutines();
    // The stopped routine cannot clear this itself. Left set, it would keep update from starting
    // MovingCo again.
    isMoving = false;
}

rt::Routine EnemySpider::MovingCo() {
    isMoving = true;
    for (;;) {
        SoundManager::PlaySfx(soundAttack);
        co_await slide(upPoint, downPoint, speedDown);
        co_await rt::seconds(waitAtBottom);
        co_await slide(downPoint, upPoint, speedUp);
        co_await rt::seconds(waitAtTop);
    }
}

// Speed is a fraction of the path per second, so the time taken does not depend on the thread's
// length. At speed 5, frames of 0.05 s take t through 0.25, 0.5, 0.75 and 1. The clamp makes the
// last step land exactly on `to` even when t overshoots.
rt::Routine EnemySpider::slide(rt::Vec2 from, rt::Vec2 to, float speed) {
    for (float t = 0; t < 1;) {
        t += time().deltaTime * speed;
        entity().setPosition(rt::Vec3(rt::Vec2::lerp(from, to, std::clamp(t, 0.0f, 1.0f)), 0));
        if (t < 1) co_await rt::nextFrame();
    }
}

void EnemySpider::TakeDamage(int damage, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) {
    if (isDead) return;
    currentHealth -= static_cast<float>(damage);
    // The bar takes a fraction: 50 health less a hit of 20 shows 0.6.
    strange::showHealth(healthBar, currentHealth / health);
    if (currentHealth > 0)
        SoundManager::PlaySfx(soundHit);
    else
        die();
}

// The body hops off its thread and drops out of the level.
void EnemySpider::die() {
    isDead = true;
    // MovingCo has to end before the body drops, or slide would go on writing the position over
    // the fall.
    stopAllRoutines();
    dropDeadBody(entity());
    if (rt::LineRenderer* line = thread()) line->setPositionCount(0);
    world().destroy(entity(), kBodySeconds);
    for (const auto& b : entity().behaviours())
        if (auto* c = b->as<rt::Collider>()) c->setEnabled(false);
    SoundManager::PlaySfx(soundDie);
    setEnabled(false);
}

rt::LineRenderer* EnemySpider::thread() const {
    return lineRen ? lineRen->get<rt::LineRenderer>() : entity().get<rt::LineRenderer>();
}
