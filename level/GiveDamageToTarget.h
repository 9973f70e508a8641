#pragma once
#include <array>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Vector.h"

/// Trigger damage to anything damageable on `targetLayer`: one target per `damageRate` game
/// seconds however many colliders are inside, or once until re-enabled without `repeatDamage`.
/// `FallTo` deals it only while the character is not rising, so a falling crusher hurts on its way down.
class GiveDamageToTarget final : public rt::Behaviour {
public:
    enum DEALDAMAGETOPLAYER { Contact, FallTo };

    DEALDAMAGETOPLAYER deadDamageToPlayer = Contact;
    rt::EntityRef Owner;               ///< the instigator of its hits; this entity when unset
    int Damage = 20;
    rt::LayerMask targetLayer;
    rt::Vec2 pushTargetForce{0, 0};    ///< units per second given to the character it hurts
    bool repeatDamage = true;
    float damageRate = 0.1f;           ///< game seconds it rests after a hit
    bool isWorked = false;             ///< resting after a hit

    void onEnable() override { isWorked = false; }
    /// Every physics step while a collider is inside this entity's trigger, the first one included:
    /// a fast body may pass through it in one step.
    void onTriggerEnter(rt::Collider& other) override { touch(other); }
    void onTriggerStay(rt::Collider& other) override { touch(other); }

private:
    void touch(rt::Collider& other);
    bool isPlayerRising() const;
    /// Where the two colliders overlap (the middle of their common box).
    rt::Vec3 contactPoint(const rt::Collider& other) const;

    float restsUntil_ = 0;  // game time at which a repeating damager is ready again
};

template <> struct rt::EnumNames<GiveDamageToTarget::DEALDAMAGETOPLAYER> {
    static constexpr std::array names{"Contact", "FallTo"};
};
