#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"

class Player;

/// Touch damage: a trigger that hurts the character standing in it, at most once per `rateDamage`
/// game seconds, and pushes it away unless it is still invulnerable from the last hit. With
/// `canBeKillOnHead`, a character coming down on it from above its head bounces off instead and
/// hurts what carries this behaviour.
class GiveDamageToPlayer final : public rt::Behaviour {
public:
    bool isDestroyWhenHitPlayer = false;  ///< goes (with DestroyFx) after hurting the character
    rt::TemplateRef DestroyFx;
    int DamageToPlayer = 35;
    float rateDamage = 0.2f;              ///< game seconds between two hits
    rt::Vec2 pushPlayerBack{8, 5};        ///< units per second, away from this entity and against the vertical motion
    bool canBeKillOnHead = false;
    rt::Vec2 pushPlayerBeJumpOn{0, 6};    ///< the bounce of a stomp, units per second
    int damageOnHead = 0;                 ///< what a stomp deals to this entity
    rt::EntityRef headPoint;              ///< above its y a touch is a stomp; this entity's y when unset
    float nextDamage = 0;                 ///< game time of the last hit

    /// Every physics step while a collider is inside this entity's trigger, the first one included:
    /// a fast fall may pass from above the head to below it in one step.
    void onTriggerEnter(rt::Collider& other) override { touch(other); }
    void onTriggerStay(rt::Collider& other) override { touch(other); }

private:
    void touch(rt::Collider& other);
    bool isOnHead(const Player& player) const;
    void stomp(Player& player);
    void hurt(Player& player);
};
