#pragma once
#include "enemies/Enemy.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"
#include "session/IListener.h"

class Controller2D;

/// A flyer on patrol: back and forth inside a box around where it was placed, bobbing up and down,
/// hurting the character it touches; it has health and a floating bar.
class SimpleFlyingEnemy final : public rt::Behaviour, public ICanTakeDamage, public IListener {
public:
    using DIEBEHAVIOR = Enemy::DIEBEHAVIOR;

    // Configured.
    DIEBEHAVIOR dieBehavior = DIEBEHAVIOR::NORMAL;
    float minX = 3;                  ///< units of its box left of the start
    float maxX = 3;                  ///< ... right
    float minY = 3;                  ///< ... down
    float maxY = 3;                  ///< ... up
    float speedX = 5;                ///< units/s
    float speedY = 3;                ///< share of the way to its vertical target per second
    bool isMovingRight = false;
    bool isMovingTop = false;
    int health = 100;
    rt::Vec2 healthBarOffset{0, 1.5f};
    rt::TemplateRef DestroyEffect;   ///< pooled
    const rt::AudioClip* soundHit = nullptr;
    const rt::AudioClip* soundDead = nullptr;
    int makeDamage = 30;
    float rateDamage = 0.2f;         ///< seconds between touch damages

    // Run-time state.
    float targetR = 0, targetL = 0, targetT = 0, targetB = 0;  ///< absolute limits
    int currentHealth = 0;
    rt::EntityRef healthBar;
    rt::Vec3 velocity;
    Controller2D* controller = nullptr;
    bool isPlaying = true;
    bool isDead = false;
    float nextDamage = -1e9f;        ///< game time of the last touch damage
    bool isStop = false;

    void awake() override;
    void update() override;
    void onTriggerStay(rt::Collider& other) override;
    void onDestroy() override;
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;

    void IOnStopMovingOn() override;
    void IOnStopMovingOff() override;

private:
    void patrol(float dt);
    void fallOut(float dt);
    void die();
};
