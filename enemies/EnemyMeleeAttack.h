#pragma once
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Layers.h"

/// A ground enemy's blow: its owner decides when to strike; the strike's animation asks for the
/// hit test at the moment the blow lands.
class EnemyMeleeAttack final : public rt::Behaviour {
public:
    using Clip = const rt::AudioClip*;

    // Configured.
    rt::LayerMask targetPlayer;
    rt::EntityRef checkPoint;        ///< where the reach test starts; this entity when not set
    rt::EntityRef meleePoint;        ///< centre of the hit circle; this entity when not set
    float detectDistance = 1;        ///< reach, units
    float meleeRate = 1;             ///< seconds between strikes
    rt::EntityRef MeleeObj;          ///< the weapon shown on a melee enemy
    float meleeAttackZone = 0.7f;    ///< hit circle radius, units
    int meleeDamage = 20;
    std::vector<Clip> soundAttacks;

    // Run-time state.
    float lastShoot = 0;             ///< game time of the last strike
    bool isAttacking = false;        ///< from the strike until a second after its end

    bool AllowAction() const;
    /// True when the character stands within reach ahead.
    bool CheckPlayer(bool isFacingRight) const;
    void Action();
    /// The blow lands: whatever of `targetPlayer` is inside the circle is hurt, once a strike
    /// however often the clip asks (a looping clip, or one entered twice).
    void Check4Hit();
    void EndCheck4Hit();
    void EndAttack() { isAttacking = false; }

private:
    rt::Vec2 pointOf(const rt::EntityRef& point) const;

    bool landed_ = false;            // this strike's blow has been dealt
};
