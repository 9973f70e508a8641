#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"

namespace rt {
class Rigidbody2D;
}

/// A fish waiting in the water. Told to attack by its detector, it turns its head (its local -x)
/// along `Attackdirection` and leaps; any hit kills it, and its body falls out of the level.
class MonsterFish final : public rt::Behaviour, public ICanTakeDamage {
public:
    // Configured.
    rt::Vec2 Attackdirection;
    float AttackForce = 750;           ///< pushed once along its head
    float delayAttack = 0.35f;         ///< seconds between the turn and the leap
    const rt::AudioClip* soundAttack = nullptr;
    const rt::AudioClip* soundDead = nullptr;
    rt::TemplateRef deadFx;
    int scoreRewarded = 200;

    // Run-time state.
    float rotation = 0;                ///< degrees about z it turns by to attack
    rt::Rigidbody2D* rig = nullptr;

    void awake() override;
    /// Turns to the attack direction, and leaps `delayAttack` seconds later.
    void Attack();
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;
    void Dead();

private:
    rt::Routine leap();
};
