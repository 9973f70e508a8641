#pragma once
#include <array>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "world/IPooledSpawner.h"

/// A ground enemy's grenades: thrown along the owner's aim, or at `angleThrow` without one, at
/// most every `throwRate` seconds; either only at a character within reach or all the time.
class EnemyThrowAttack final : public rt::Behaviour, public IPooledSpawner {
public:
    enum class ThrowAction { WaitPlayerInRange, ThrowAuto };

    // Configured.
    ThrowAction throwAction = ThrowAction::WaitPlayerInRange;
    float angleThrow = 60;              ///< degrees above the horizontal, facing right without an aim
    float throwForce = 300;             ///< newtons, along the throw
    float addTorque = 100;              ///< newton-metres of spin
    float throwRate = 0.5f;             ///< seconds between throws
    rt::EntityRef throwPosition;        ///< where grenades leave; this entity when not set
    rt::TemplateRef _Grenade;           ///< a Grenade
    int makeDamage = 100;
    float radius = 3;                   ///< blast radius, units
    rt::TemplateRef fireFX;             ///< pooled
    rt::LayerMask targetPlayer;
    rt::EntityRef checkPoint;           ///< centre of the reach test; this entity when not set
    float radiusDetectPlayer = 5;       ///< units

    // Run-time state.
    float lastShoot = 0;                ///< game time of the last throw
    bool isAttacking = false;           ///< never set: a throw is over when it leaves the hand

    /// The pool exists by the first frame: what it lacks is made then, before play.
    void start() override;
    void preloadSpawns(SpawnSystemHelper& pool) const override;

    bool AllowAction() const;
    /// True when the character is within reach, always for ThrowAuto.
    bool CheckPlayer() const;
    void Action();
    /// Throws one grenade from `throwPosition` along `throwDirection`, or at the fixed angle when it is zero.
    void Throw(bool isFacingRight, rt::Vec2 throwDirection);

private:
    rt::Vec2 pointOf(const rt::EntityRef& point) const;
};

template <> struct rt::EnumNames<EnemyThrowAttack::ThrowAction> {
    static constexpr std::array names{"WaitPlayerInRange", "ThrowAuto"};
};
