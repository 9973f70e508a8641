/*
 * Waits until its target check finds the character, then shows itself and throws for the rest of
 * its life. update makes that switch once and starts ThrowCo, which turns to the character and
 * asks the throw attack for permission at short intervals. The routine only begins the throw;
 * AnimThrow releases the grenade with a freshly looked-up direction. Death stops the routine and
 * leaves the body for a few seconds.
 */
#include "enemies/strange/EnemyHideAndShow.h"

#include "enemies/CheckTargetHelper.h"
#include "enemies/EnemyPool.h"
#include "enemies/EnemyThrowAttack.h"
#include "enemies/strange/StrangeEnemy.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Random.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr float kShowSeconds = 1;        // from showing itself to the first throw
constexpr float kThrowCheckSeconds = 0.1f;
constexpr float kLookRadius = 8;         // units round it that it looks for the character
constexpr float kHitSpread = 0.1f;       // units the hit effect strays from the hit point
constexpr float kBodySeconds = 3;
constexpr int kPooledHits = 3;
}  // namespace

void EnemyHideAndShow::awake() {
    currentHealth = health;
    throwAttack = entity().get<EnemyThrowAttack>();
    checkTarget = entity().get<CheckTargetHelper>();
    anim = entity().get<rt::Animator>();
    healthBar = strange::makeBar(entity(), healthBarOffset);
}

void EnemyHideAndShow::start() {
    if (SpawnSystemHelper* pool = SpawnSystemHelper::instance) pool->PreloadIfMissing(hitFX, kPooledHits);
}

void EnemyHideAndShow::update() {
    if (isDead || isDetectedPlayer || !checkTarget) return;
    if (!checkTarget->CheckTarget(isFacingRight() ? 1 : -1)) return;
    // Nothing here clears this again, so a second throwing routine cannot start, even if the
    // character goes out of sight.
    isDetectedPlayer = true;
    startRoutine(ThrowCo());
}

rt::Routine EnemyHideAndShow::ThrowCo() {
    trigger("show");
    co_await rt::seconds(kShowSeconds);
    for (;;) {
        CheckTargetAndFlip();
        if (throwAttack && throwAttack->AllowAction() && throwAttack->CheckPlayer()) {
            throwAttack->Action();
            trigger("throw");
        }
        // This is the pace of asking, not of throwing; AllowAction and CheckPlayer decide whether
        // a throw happens. The wait also gives the endless loop its pause when they refuse.
        co_await rt::seconds(kThrowCheckSeconds);
    }
}

bool EnemyHideAndShow::isFacingRight() const { return facesRight(entity()); }

void EnemyHideAndShow::CheckTargetAndFlip() { strange::faceCharacter(entity()); }

void EnemyHideAndShow::Flip() { strange::flip(entity()); }

void EnemyHideAndShow::CheckTargetDirection() {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics) return;
    const rt::Vec2 at = entity().position().xy();
    // A cast of zero length tests just the circle around the enemy, on the Player layer alone. On
    // a miss the last direction stays in use.
    const rt::RaycastHit hit = physics->circlecast(at, kLookRadius, {0, 0}, 0, rt::Layers::mask({"Player"}));
    if (hit) lookAtPlayerDirection = (hit.collider->entity().position().xy() - at).normalized();
}

void EnemyHideAndShow::AnimThrow() {
    CheckTargetDirection();
    if (throwAttack) throwAttack->Throw(isFacingRight(), lookAtPlayerDirection);
}

void EnemyHideAndShow::TakeDamage(int damage, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 hitPoint) {
    if (isDead) return;
    currentHealth -= damage;
    // Each axis strays by up to 0.1 units, so repeated hits on one point do not stack their
    // effects exactly.
    const rt::Vec2 spread{random().range(-kHitSpread, kHitSpread), random().range(-kHitSpread, kHitSpread)};
    EnemyPool::place(hitFX, hitPoint.xy() + spread);
    strange::showHealth(healthBar, static_cast<float>(currentHealth) / static_cast<float>(health));
    if (currentHealth > 0) {
        trigger("hurt");
        return;
    }
    // Ends ThrowCo before the death animation, or its next pass could turn the body and trigger
    // another throw.
    stopAllRoutines();
    trigger("die");
    isDead = true;
    // The entity stays for 3 s so the death can be seen; isDead makes it ignore hits and the
    // character meanwhile.
    world().destroy(entity(), kBodySeconds);
}

void EnemyHideAndShow::trigger(const char* name) {
    if (anim) anim->setTrigger(name);
}
