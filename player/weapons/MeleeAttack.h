#pragma once
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "session/IListener.h"

namespace rt {
class Collider;
}

/// The character's sword: swings chain into combos, and the swing animation calls the hit check,
/// which hurts what is in range and turns enemy bullets round.
class MeleeAttack final : public rt::Behaviour, public IListener {
public:
    using Clip = const rt::AudioClip*;

    // Configured.
    rt::LayerMask CollisionMask;
    bool multiDamage = false;       ///< hit every target in range, not only the first
    int damageToGive = 0;
    rt::Vec2 pushObject;            ///< force passed to the damaged target
    rt::EntityRef MeleePoint;       ///< centre of the hit area
    float areaSize = 0;             ///< radius of the hit area, units
    float attackRate = 0.2f;
    float attackAfterTime = 0.15f;
    Clip soundCombo1 = nullptr;
    Clip soundCombo2 = nullptr;
    rt::TemplateRef hitEffect;      ///< pooled, at each hit
    int combo = 2;                  ///< longest combo
    float comboTime = 0.5f;         ///< seconds added to timer per swing
    bool playEarthQuakeOnHit = true;
    float _eqTime = 0.1f;
    float _eqSpeed = 60;
    float _eqSize = 1.5f;

    // Run-time state.
    int extraDamage = 0;            ///< the sword upgrade, read at the first frame
    float nextAttack = 0;
    float timer = 0;
    int currentCombo = 0;

    void start() override;
    void update() override;

    /// A swing; ignored once the combo is at its longest. Sets the animation's "combo_" to the
    /// swings so far, which starts the swing.
    void Attack();
    /// From the swing animation: hurts what is in range.
    void Check4Hit();
    /// From the swing animation: 1 and 2 play their combo sounds.
    void PlaySoundAttack(int comboIndex);
    /// From the swing animation: the combo is over.
    void ComboEnd();

    /// A swing cut short by a death leaves no combo for the character that comes back.
    void IOnRespawn() override { ComboEnd(); }

private:
    void setComboParameter(int swings);

    std::vector<rt::Collider*> found_;
};
