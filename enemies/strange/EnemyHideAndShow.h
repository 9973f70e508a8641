#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"

namespace rt {
class Animator;
}
class CheckTargetHelper;
class EnemyThrowAttack;

/// Hidden until it sees the character; then it shows itself and keeps throwing grenades at it
/// whenever its throw attack allows.
class EnemyHideAndShow final : public rt::Behaviour, public ICanTakeDamage {
public:
    // Configured.
    int health = 100;
    rt::Vec2 healthBarOffset{0, 1.5f};
    rt::TemplateRef hitFX;             ///< pooled

    // Run-time state.
    int currentHealth = 0;
    rt::EntityRef healthBar;
    bool isDead = false;
    bool isDetectedPlayer = false;
    rt::Vec2 lookAtPlayerDirection;

    void awake() override;
    /// The pool is there by the first frame (a map is built before the scene's pool).
    void start() override;
    void update() override;
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;

    bool isFacingRight() const;
    void CheckTargetAndFlip();
    void Flip();
    /// Where the character is, looked for round about; kept when it is not found.
    void CheckTargetDirection();
    /// Key frame of the throw animation: the grenade leaves the hand.
    void AnimThrow();

private:
    rt::Routine ThrowCo();
    void trigger(const char* name);

    EnemyThrowAttack* throwAttack = nullptr;
    CheckTargetHelper* checkTarget = nullptr;
    rt::Animator* anim = nullptr;
};
