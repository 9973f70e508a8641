#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"

/// Something breakable with health (a barrel): each hit shows `HurtEffect`, the last one
/// `DestroyEffect`, and it is gone.
class SmartDamageObject final : public rt::Behaviour, public ICanTakeDamage {
public:
    bool canBeHit = true;
    rt::TemplateRef HurtEffect, DestroyEffect;  ///< pooled; either may be unset
    float health = 50;
    const rt::AudioClip* hurtSound = nullptr;
    const rt::AudioClip* deadSound = nullptr;

    // Run-time state.
    float currentHealth = 0;
    bool isDead = false;

    /// Loses `damage`; at 0 or below it breaks. Ignored while disabled, dead or not `canBeHit`.
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;

    void start() override;

private:
    void showEffect(const rt::TemplateRef& effect) const;
};
