/*
 * Adds animator triggers around the base class's hit, death and respawn handling, where a name of
 * "n/a" or a missing animator sends none.
 */
#include "enemies/strange/MonsterSimpleAI.h"

#include "player/Controller2D.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"

namespace {
constexpr const char* kNone = "n/a";
}  // namespace

void MonsterSimpleAI::HitEvent() {
    EnemyAI::HitEvent();
    // Runs before the hit trigger, so a lethal hit sets the death trigger first and the hit
    // trigger second.
    if (isDead) Dead();
    trigger(hitEventName);
}

void MonsterSimpleAI::Dead() {
    EnemyAI::Dead();
    trigger(deadEventName);
}

void MonsterSimpleAI::OnRespawn() {
    EnemyAI::OnRespawn();
    if (controller) controller->HandlePhysic = true;
}

void MonsterSimpleAI::trigger(const std::string& name) {
    if (name == kNone) return;
    if (auto* a = animator ? animator->get<rt::Animator>() : nullptr) a->setTrigger(name);
}
