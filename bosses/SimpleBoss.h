#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Color.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"

namespace rt {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
}

/// What the two single-behaviour bosses share: health with a floating bar, the hurt blink, and a
/// death that either completes the level (`isBoss`) or drops the entity's items and goes.
class SimpleBoss : public rt::Behaviour, public ICanTakeDamage {
public:
    using Clip = const rt::AudioClip*;

    // Configured.
    bool isBoss = false;                      ///< its death completes the level
    int health = 500;
    rt::Vec2 healthBarOffset{0, 1.5f};        ///< of the floating bar, units
    Clip deadSound = nullptr, hurtSound = nullptr;
    rt::TemplateRef deadFX;                   ///< left where a plain death ends (pooled)
    float blinking = 1.5f;                    ///< seconds of the hurt blink
    rt::EntityRef characterImage;             ///< the sprite; this entity's when not set
    rt::Color whiteMaterial{1, 1, 1, 0.35f};  ///< the sprite's tint while it blinks

    // Run-time state.
    int currentHealth = 0;
    bool isDead = false;
    bool isBlinking = false;
    bool isPlaying = false;                   ///< Play has run
    rt::Color objMat{1, 1, 1, 1};             ///< the sprite's own tint, taken at start
    rt::EntityRef healthBar;

    /// Starts the fight, once: a level's trigger or dialogue calls it by name.
    void Play();
    /// Only `damage` counts; nothing once dead.
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;
    /// Leaves `deadFX` behind and removes the boss (2 s after a plain death).
    void DisableBoss();

    void awake() override;
    void start() override;
    void onDestroy() override;

protected:
    virtual void begin() = 0;
    /// After every hit that counts, `dead` when it was the last.
    virtual void afterHit(bool dead) = 0;

    rt::Animator* anim() const { return anim_; }
    rt::Rigidbody2D* rig() const { return rig_; }

private:
    rt::Routine blink();
    void die();
    void setTint(rt::Color color) const;
    rt::SpriteRenderer* sprite() const;

    rt::Animator* anim_ = nullptr;
    rt::Rigidbody2D* rig_ = nullptr;
};
