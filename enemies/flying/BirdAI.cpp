/*
 * Moves the bird itself while it chases and leaves it to EnemyAI otherwise. lateUpdate picks
 * between the two each frame by isChasing, which is set from outside and cleared by Dead, so a
 * dying bird goes back to the base's lateUpdate with the gravity and velocity that Dead gave it.
 */
#include "enemies/flying/BirdAI.h"

#include <cmath>

#include "player/Controller2D.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "session/GameManager.h"

namespace {
constexpr float kDeadGravity = 35;    // units/s²: the dead bird drops
constexpr float kDeadHop = 7;         // units/s up as it dies
const std::string kNone = "n/a";
}  // namespace

void BirdAI::awake() {
    EnemyAI::awake();
    animator = entity().get<rt::Animator>();
}

void BirdAI::lateUpdate() {
    rt::Entity* character = GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr;
    if (!isChasing || !character) {
        EnemyAI::lateUpdate();
        return;
    }
    // The base's lateUpdate is skipped on this path, so the checks for a stopped bird or session
    // are made here.
    if (isPlaying && GameManager::sessionPlaying()) chase(character->position());
}

void BirdAI::chase(rt::Vec3 character) {
    const rt::Vec3 at = entity().position();
    // Measured to the character itself, not to the raised target: with the defaults, hovering 0.5
    // units straight above it gives 0.5 <= 0.5 and the bird holds still.
    if (rt::Vec2::distance(at.xy(), character.xy()) <= finishDistance) return;
    const rt::Vec2 target = character.xy() + rt::Vec2{0, offsetPlayerY};
    entity().setPosition(rt::Vec3(rt::Vec2::moveTowards(at.xy(), target, chaseSpeed * time().deltaTime), at.z));
    // A bird at x 5 with the character at x 3 gets 1, a positive scale. Taking fabs below drops
    // the sign left by the previous frame, so the flip never compounds.
    _directionFace = at.x > character.x ? 1.0f : -1.0f;
    rt::Vec3 s = entity().localScale();
    s.x = _directionFace * std::fabs(s.x);
    entity().setLocalScale(s);
}

void BirdAI::HitEvent() {
    EnemyAI::HitEvent();
    if (isDead) Dead();  // at once, not after the stun
    trigger(hitEventName);
}

void BirdAI::Dead() {
    trigger(deadEventName);
    EnemyAI::Dead();
    isChasing = false;
    // Set after EnemyAI::Dead, so these values stand whatever the base leaves in them.
    gravity = kDeadGravity;
    velocity = {0, kDeadHop, 0};
    if (controller) controller->HandlePhysic = false;
}

void BirdAI::trigger(const std::string& name) {
    if (animator && name != kNone) animator->setTrigger(name);
}
