#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

class SmartEnemyGrounded;

/// Passes the strike and throw events of an animator on a child entity to its ground enemy.
class AnimEventHelper final : public rt::Behaviour {
public:
    rt::EntityRef smartEnemy;  ///< the entity of the SmartEnemyGrounded; the nearest parent's when not set

    void AnimMeleeAttackStart();
    void AnimMeleeAttackEnd();
    void AnimThrow();

private:
    SmartEnemyGrounded* enemy() const;
};
