/*
 * Hops an enemy along by splitting each leap between a routine, an animation and the frame update.
 * JumpCo only fires the jump trigger, AnimJump sets the launch velocity, and lateUpdate adds
 * gravity and moves the body. The collision flags left by that move then tell JumpCo when the body
 * took off and landed, and AnimJump whether a wall is beside it.
 */
#include "enemies/strange/EnemyJumping.h"

#include "player/Controller2D.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "runtime/core/Time.h"
#include "runtime/physics/Collider.h"
#include "session/SoundManager.h"

void EnemyJumping::awake() {
    Enemy::awake();
    direction = {moveRightFirst ? 1.0f : -1.0f, 0};
    startRoutine(JumpCo());
}

void EnemyJumping::lateUpdate() {
    if (!controller) return;
    const float dt = time().deltaTime;
    velocity.y -= gravity * dt;
    controller->Move(velocity * dt, false);
    const Controller2D::CollisionInfo& c = controller->collisions;
    // Standing on the ground would otherwise let gravity pile up in velocity.y. Clearing x as well
    // stops the body sliding after it lands.
    if (c.above || c.below) velocity.x = velocity.y = 0;
    AnimSetBool("isGrounded", c.below);
}

rt::Routine EnemyJumping::JumpCo() {
    for (;;) {
        // The body is still grounded when the trigger fires, so the loop waits for take-off before
        // it waits for landing.
        AnimSetTrigger("jump");
        while (grounded()) co_await rt::nextFrame();
        while (!grounded()) co_await rt::nextFrame();
        co_await rt::seconds(random().range(waitMin, waitMax));
    }
}

void EnemyJumping::AnimJump() {
    if (isDead || !controller) return;
    const Controller2D::CollisionInfo& c = controller->collisions;
    if (c.left || c.right) direction.x = -direction.x;
    rt::Vec3 euler = entity().eulerAngles();
    euler.y = direction.x > 0 ? 0.0f : 180.0f;  // faces the way it leaps
    entity().setEulerAngles(euler);
    // With jumpForce {6, 8} a leap to the right starts at {6, 8, 0}, and one to the left at {-6,
    // 8, 0}.
    velocity = {direction.x * jumpForce.x, jumpForce.y, 0};
    SoundManager::PlaySfx(jumpSound);
}

// The body stays where it fell, harmless: its colliders (the touch that hurts among them) go off.
void EnemyJumping::Die() {
    Enemy::Die();
    // Ends JumpCo, so the body gets no further jump triggers.
    stopAllRoutines();
    for (const auto& b : entity().behaviours())
        if (auto* c = b->as<rt::Collider>()) c->setEnabled(false);
}

bool EnemyJumping::grounded() const { return controller && controller->collisions.below; }
