/*
 * Turns the walker's hit count into a shell cycle. HitEvent lets the base class handle the hit,
 * then either withdraws the snail and starts BackToAliveCo or calls Dead. The routine and Dead
 * compete for the same snail, so Dead stops the routine first.
 */
#include "enemies/strange/MonsterSnail.h"

#include "enemies/EnemyPool.h"
#include "player/Controller2D.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "session/SoundManager.h"

namespace {
constexpr float kShakeSeconds = 1;  // the shell shakes this long before it comes out
constexpr float kDeadHop = 5;       // units/s up as it dies
}  // namespace

void MonsterSnail::awake() {
    EnemyAI::awake();
    // Set after the base awake so that nothing done there can replace it.
    healthType = HealthType::HitToKill;  // it counts hits, whatever was configured
    animator_ = anim ? anim->get<rt::Animator>() : entity().get<rt::Animator>();
}

void MonsterSnail::HitEvent() {
    EnemyAI::HitEvent();
    if (currentHitLeft == 1 && !isDead) {
        setHit(true);
        isPlaying = false;
        SoundManager::PlaySfx(hurtSound, hurtSoundVolume);
        EnemyPool::place(HurtEffect, entity().position().xy());
        startRoutine(BackToAliveCo(timeBackToAlive));
    } else if (isDead) {
        Dead();
    }
}

rt::Routine MonsterSnail::BackToAliveCo(float time) {
    isSocking = true;
    // With the default 3 seconds, the snail lies still for 2 and shakes for 1 before its hits are
    // restored.
    co_await rt::seconds(time - kShakeSeconds);
    if (animator_) animator_->setTrigger("shake");
    co_await rt::seconds(kShakeSeconds);
    setHit(false);
    isSocking = false;
    currentHitLeft = maxHitToKill;
}

void MonsterSnail::Dead() {
    // A recovery still running would bring the dead snail out of its shell and refill its hits.
    stopAllRoutines();
    EnemyAI::Dead();
    velocity = {0, kDeadHop, 0};
    // Stays off until OnRespawn turns it back on.
    if (controller) controller->HandlePhysic = false;
}

void MonsterSnail::OnRespawn() {
    setHit(false);
    if (controller) controller->HandlePhysic = true;
}

void MonsterSnail::setHit(bool inShell) {
    if (animator_) animator_->setBool("hit", inShell);
}
