/*
 * Forwards three animation events to a ground enemy, looked up anew each time; without one the
 * event is dropped.
 */
#include "enemies/AnimEventHelper.h"

#include "enemies/SmartEnemyGrounded.h"
#include "runtime/core/Entity.h"

SmartEnemyGrounded* AnimEventHelper::enemy() const {
    // A set smartEnemy decides alone: the parents aren't searched then.
    return smartEnemy ? smartEnemy->get<SmartEnemyGrounded>() : entity().getInParent<SmartEnemyGrounded>();
}

void AnimEventHelper::AnimMeleeAttackStart() {
    if (SmartEnemyGrounded* e = enemy()) e->AnimMeleeAttackStart();
}

void AnimEventHelper::AnimMeleeAttackEnd() {
    if (SmartEnemyGrounded* e = enemy()) e->AnimMeleeAttackEnd();
}

void AnimEventHelper::AnimThrow() {
    if (SmartEnemyGrounded* e = enemy()) e->AnimThrow();
}
