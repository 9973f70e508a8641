#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"

namespace rt {
class Animator;
}
class CheckTargetHelper;

/// What the tank and the turret share: health, the gun that fires rounds of pooled bullets, and
/// the look for the character that wakes them. Neither takes damage before it has seen the character.
class EnemyGun : public rt::Behaviour, public ICanTakeDamage {
public:
    using Clip = const rt::AudioClip*;

    // Configured.
    int health = 200;
    rt::TemplateRef explosionFX;
    int normalDamage = 50;
    rt::EntityRef normalPoint;             ///< the muzzle; this entity when not set
    rt::TemplateRef normalBullet;          ///< a pooled Projectile
    int noralBulletSpeed = 6;              ///< units/s
    int normalNumberBulletsRound = 3;
    float normalBulletRate2Bullets = 0.3f; ///< seconds between the bullets of a round
    float normalGunRate = 2;               ///< seconds between rounds
    Clip normalSound = nullptr;

    // Run-time state.
    bool isWorking = false;                ///< the character was seen

    void awake() override;
    /// The pool is there by the first frame (a map is built before the scene's pool).
    void start() override;

protected:
    /// Looks towards the character for it.
    bool seesCharacter();
    /// Endless rounds of bullets.
    rt::Routine FireCo();
    /// Unit vector from `from` to the character's middle, zero when there is no character.
    rt::Vec2 targetDirection(rt::Vec2 from) const;
    /// False before it saw the character, and for a wreck.
    bool takesDamage() const { return isWorking && health > 0; }
    rt::Vec2 muzzle() const;
    void explode();
    rt::Animator* anim() const { return anim_; }

    /// Turns the barrel before a bullet; true when a frame must pass before the shot.
    virtual bool aimBarrel() { return false; }
    virtual rt::Vec2 shotDirection() const = 0;
    virtual void onShot() {}

private:
    CheckTargetHelper* checkTargetHelper_ = nullptr;
    rt::Animator* anim_ = nullptr;
};
