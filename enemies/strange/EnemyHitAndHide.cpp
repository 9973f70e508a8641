/*
 * Pops out of hiding when the character is near, throws, and hides again for a random time. update
 * refreshes isDetectPlayer and starts one attack cycle at a time, with isAttacking as the lock;
 * show switches the animation and the collider together, so the collider is on only while it is
 * out. The routine triggers the throw animation, and AnimThrow launches the projectile. Death
 * stops the cycle, and dieBehavior decides how the body leaves.
 */
#include "enemies/strange/EnemyHitAndHide.h"

#include "enemies/CheckTargetHelper.h"
#include "enemies/EnemyPool.h"
#include "enemies/strange/DeadBody.h"
#include "enemies/strange/StrangeEnemy.h"
#include "player/Controller2D.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Random.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr float kGravity = 35;             // units/s²
constexpr float kLookAgainSeconds = 0.1f;
constexpr float kOutSeconds = 0.5f;        // out before it throws
constexpr float kThrowSeconds = 1.5f;      // from the throw to hiding again
constexpr rt::Vec2 kAimOffset{0, 1};       // aims above the character's feet
constexpr int kKeepConfigured = -1;        // the projectile's own damage and speed
constexpr float kFallOutSpeed = 8;
constexpr float kBodySeconds = 1;
constexpr int kPooledCopies = 3;
}  // namespace

// A cycle cut short never reaches the line that clears this, and update would then start no other.
void EnemyHitAndHide::onEnable() { isAttacking = false; }

void EnemyHitAndHide::awake() {
    controller = entity().get<Controller2D>();
    currentHealth = health;
    checkTargetHelper = entity().get<CheckTargetHelper>();
    anim = entity().get<rt::Animator>();
    col = entity().get<rt::Collider>();
    // It begins hidden; show(true) turns the collider on with the first attack.
    if (col) col->setEnabled(false);
    healthBar = strange::makeBar(entity(), healthBarOffset);
}

void EnemyHitAndHide::start() {
    if (SpawnSystemHelper* pool = SpawnSystemHelper::instance)
        for (const rt::TemplateRef t : {projectile, DestroyEffect}) pool->PreloadIfMissing(t, kPooledCopies);
}

void EnemyHitAndHide::update() {
    if (isDead) return;  // the body looks for nobody
    isDetectPlayer = checkTargetHelper && checkTargetHelper->CheckTarget(1);
    if (isDetectPlayer && !isAttacking) startRoutine(AttacktingCo());
}

void EnemyHitAndHide::lateUpdate() {
    if (!controller) return;
    const float dt = time().deltaTime;
    velocity.y -= kGravity * dt;
    controller->Move(velocity * dt, false);
}

rt::Routine EnemyHitAndHide::AttacktingCo() {
    // Taken before the first wait, so update cannot start a second cycle on the next frame.
    isAttacking = true;
    while (!isDetectPlayer) co_await rt::seconds(kLookAgainSeconds);
    show(true);
    co_await rt::seconds(kOutSeconds);
    // Turns after the wait, to where the character is by then, and before the throw begins.
    strange::faceCharacter(entity());
    if (isDead) co_return;
    if (anim) anim->setTrigger("throw");
    co_await rt::seconds(kThrowSeconds);
    show(false);
    // The lock is still held here, so it stays hidden for this pause even with the character in
    // sight. It is out for about 0.5 + 1.5 = 2 s beforehand.
    co_await rt::seconds(random().range(showRandomMin, showRandomMax));
    isAttacking = false;
}

void EnemyHitAndHide::show(bool out) {
    if (anim) anim->setBool("showUp", out);
    if (col) col->setEnabled(out);
}

void EnemyHitAndHide::AnimThrow() {
    const rt::Entity* hero = strange::character();
    // Runs outside the routine, so it has to check for death itself.
    if (isDead || !hero) return;
    SoundManager::PlaySfx(soundThrow);
    const rt::Vec2 from = (throwPoint ? throwPoint.get() : &entity())->position().xy();
    // The direction is the full offset, not a unit vector: from (0, 0) to a character at (4, 0) it
    // is (4, 1).
    EnemyPool::shoot(projectile, from, entity(), hero->position().xy() + kAimOffset - from, kKeepConfigured, kKeepConfigured);
}

void EnemyHitAndHide::TakeDamage(int damage, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) {
    if (isDead) return;
    currentHealth -= static_cast<float>(damage);
    // currentHealth is a float, so this keeps its fraction without a cast.
    strange::showHealth(healthBar, currentHealth / health);
    if (currentHealth > 0) {
        SoundManager::PlaySfx(soundHit);
        return;
    }
    isDead = true;
    SoundManager::PlaySfx(soundDead);
    // Without this the cycle could go on to show(false) and hide the dying enemy, or later switch
    // the collider back on.
    stopAllRoutines();
    dropDeadBody(entity());
    if (col) col->setEnabled(false);
    switch (dieBehavior) {
    case DIEBEHAVIOR::FALLOUT:
        if (controller) controller->HandlePhysic = false;
        // lateUpdate keeps taking 35 units/s off per second, so this upward speed of 8 turns
        // downwards after about 0.23 s.
        velocity = {0, kFallOutSpeed, 0};
        invoke("DestroyObject", kBodySeconds);
        break;
    case DIEBEHAVIOR::BLOWUP:
        EnemyPool::place(DestroyEffect, entity().position().xy());
        // The effect takes the body's place, so the entity goes at once instead of after
        // kBodySeconds.
        DestroyObject();
        break;
    case DIEBEHAVIOR::NORMAL: invoke("DestroyObject", kBodySeconds); break;
    }
}

bool EnemyHitAndHide::isFacingRight() const { return facesRight(entity()); }

void EnemyHitAndHide::Flip() { strange::flip(entity()); }

// Also called by name through invoke, so the strings in TakeDamage must change with it.
void EnemyHitAndHide::DestroyObject() { world().destroy(entity()); }
