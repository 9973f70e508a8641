#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/Vector.h"

/// Touch damage: a trigger that hurts the character standing in it, at most once per `rateDamage`
/// game seconds, and pushes it away unless it is still invulnerable from the last hit.
class GiveDamageToPlayer final : public rt::Behaviour {
public:
    int DamageToPlayer = 35;
    float rateDamage = 0.2f;          ///< game seconds between two hits
    rt::Vec2 pushPlayerBack{8, 5};    ///< units per second, away from this entity and against the vertical motion
    float nextDamage = 0;             ///< game time of the last hit

    /// Every physics step while a collider is inside this entity's trigger.
    void onTriggerStay(rt::Collider& other) override;
};
