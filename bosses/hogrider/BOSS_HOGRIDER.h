#pragma once
#include <vector>

#include "bosses/BossFinishingSequence.h"
#include "bosses/BossManager.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"
#include "session/IListener.h"

namespace rt {
class Animator;
}
class Controller2D;

/// The charging boss: it waits, turns to the character, charges at running speed until it crashes
/// into a wall, lies stunned and starts over. It deals no damage itself (a touch-damage behaviour on
/// its entity does); its death always finishes the level.
class BOSS_HOGRIDER final : public BossManager, public ICanTakeDamage, public IListener {
public:
    using Clip = const rt::AudioClip*;

    // Configured.
    float walkSpeed = 1;                      ///< units per second when moving without a charge
    float runningSpeed = 3;                   ///< units per second of a charge
    int health = 350;
    rt::Vec2 healthBarOffset{0, 1.5f};
    float gravity = 35;                       ///< units per second squared
    float _eqTime = 0.3f, _eqSpeed = 60, _eqSize = 1.5f;  ///< camera shake of a crash and of each death explosion
    Clip attackSound = nullptr, deadSound = nullptr, hurtSound = nullptr, detectSound = nullptr;
    std::vector<Clip> hitWallSound;           ///< all of them play at a crash
    float minDelay = 2, maxDelay = 4;         ///< seconds between recovering and the next charge
    float stunningTime = 3;                   ///< seconds it lies stunned after a crash
    rt::TemplateRef hitWallFX;                ///< pooled, made at a crash
    rt::EntityRef stunningFX;                 ///< the stars shown while stunned
    rt::TemplateRef dieExplosionFX;
    rt::Vec2 dieExplosionSize{2, 3};
    Clip dieExplosionSound = nullptr;

    // Run-time state.
    int currentHealth = 0;
    bool isDead = false;
    rt::Vec3 velocity;
    float velocityXSmoothing = 0;
    bool moving = false;                      ///< charging
    bool isRunning = false;                   ///< a charge uses runningSpeed
    bool isPlaying = false;
    bool isWaitingAttack = false;             ///< counting down to the next charge
    rt::Vec2 _direction{1, 0};
    rt::EntityRef healthBar;

    /// Starts the charge cycle once; the boss dialogue calls it when its lines end.
    void Play() override;
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;
    void IGameOver() override;

    bool isFacingRight() const;
    void Flip();
    void LookAtPlayer();

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    rt::Routine action();
    rt::Routine countdown(float delay);
    rt::Routine charge();
    rt::Routine stun();
    bool againstWallAhead() const;
    void setStars(bool shown) const;
    void die();
    BossFinishingSequence finishingSequence() const;

    Controller2D* controller_ = nullptr;
    rt::Animator* anim_ = nullptr;
};
