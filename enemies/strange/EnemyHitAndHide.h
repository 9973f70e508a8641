#pragma once
#include "enemies/Enemy.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"

namespace rt {
class Animator;
class Collider;
}
class CheckTargetHelper;
class Controller2D;

/// Behind cover until the character is in front; then it pops out, throws one projectile at the
/// character and hides again for a while. Only while out can it be hit (its collider is off else).
class EnemyHitAndHide final : public rt::Behaviour, public ICanTakeDamage {
public:
    using Clip = const rt::AudioClip*;
    using DIEBEHAVIOR = Enemy::DIEBEHAVIOR;

    // Configured.
    DIEBEHAVIOR dieBehavior = DIEBEHAVIOR::NORMAL;
    float showRandomMin = 1;           ///< seconds hidden between attacks
    float showRandomMax = 2;
    rt::TemplateRef projectile;        ///< a pooled Projectile with its own damage and speed
    rt::EntityRef throwPoint;          ///< this entity when not set
    rt::TemplateRef DestroyEffect;     ///< pooled
    float health = 50;
    rt::Vec2 healthBarOffset{0, 1.5f};
    Clip soundHit = nullptr;
    Clip soundDead = nullptr;
    Clip soundThrow = nullptr;

    // Run-time state.
    float currentHealth = 0;
    rt::EntityRef healthBar;
    rt::Vec3 velocity;
    bool isAttacking = false;
    bool isDetectPlayer = false;
    bool isDead = false;

    void onEnable() override;
    void awake() override;
    /// The pool is there by the first frame (a map is built before the scene's pool).
    void start() override;
    void update() override;
    void lateUpdate() override;
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;

    bool isFacingRight() const;
    void Flip();
    void DestroyObject();
    /// Key frame of the throw animation: the projectile leaves the hand.
    void AnimThrow();

private:
    rt::Routine AttacktingCo();
    void show(bool out);

    CheckTargetHelper* checkTargetHelper = nullptr;
    rt::Animator* anim = nullptr;
    rt::Collider* col = nullptr;
    Controller2D* controller = nullptr;
};
