#pragma once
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

/// The flying bomber: it flies back and forth between its two turning points and, from its first
/// turn on, drops a row of evenly spaced bombs on every pass with one random position left empty,
/// the character's safe spot. Its death ends the level.
class BOSS_FLYING_BOMBER final : public BossManager, public ICanTakeDamage, public IListener {
public:
    using Clip = const rt::AudioClip*;

    // Configured.
    float flyingSpeed = 3;                      ///< units/s
    int health = 500;
    rt::Vec2 healthBarOffset{0, 1.5f};
    float _eqTime = 0.3f, _eqSpeed = 60, _eqSize = 1.5f;  ///< camera shake of each death explosion
    Clip attackSound = nullptr, deadSound = nullptr, hurtSound = nullptr;
    float localLeftPosX = -5, localRightPosX = 5;  ///< turning points, x offsets from the start position
    rt::TemplateRef bombObj;                    ///< taken from the scene's pool
    int totalBombInARow = 8;                    ///< bomb positions per pass
    rt::EntityRef throwPoint;                   ///< where bombs appear; the boss itself when not set
    rt::TemplateRef dieExplosionFX;
    rt::Vec2 dieExplosionSize{2, 3};
    Clip dieExplosionSound = nullptr;

    // Run-time state.
    int currentHealth = 0;
    bool isDead = false;
    bool isPlaying = false;
    rt::EntityRef healthBar;
    rt::Vec2 leftPos, rightPos;                 ///< turning points in the world, fixed at start
    float distance2bombs = 0;
    float lastThrowPosX = 0;
    bool isThrowing = false;                    ///< the bombing Routine runs
    int bombCounter = 0;                        ///< bomb positions used in this pass
    int misspoint = 0;                          ///< the position left empty in this pass
    rt::Vec2 _direction{1, 0};

    /// Started by the boss dialogue: it flies from now on, bombing from its first turn.
    void Play() override;
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;
    /// The final game over: the bombing stops for good.
    void IGameOver() override;

    bool isFacingRight() const;
    void Flip();
    /// A new pass: no position used yet, a new one to leave empty.
    void ResetThrowBomb();

    void start() override;
    void update() override;

private:
    rt::Routine throwBombs();
    void dropBomb();
    void turn(float turningPointX);
    void die();
    rt::Vec3 throwPosition() const;

    rt::Animator* anim_ = nullptr;
    float passStartX_ = 0;  // the turning point this pass started from
};
