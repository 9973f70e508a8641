#pragma once
#include "enemies/Enemy.h"

class EnemyMeleeAttack;
class EnemyRangeAttack;
class EnemyThrowAttack;
class EnemyBomberAttack;
class EnemyCallMinion;

/// The enemy that walks the level's colliders: it patrols between its limits, turning at walls
/// and ledges, looks for the character ahead, goes after it once seen and strikes with the attack
/// behaviour on its entity that `attackType` names. It faces by its turn about the vertical axis.
class SmartEnemyGrounded final : public Enemy {
public:
    // Run-time state.
    bool isSocking = false;          ///< stunned after a hit
    rt::Vec2 _direction{1, 0};       ///< walking direction, (1, 0) or (-1, 0)
    bool isParachute = false;
    bool allowCheckAttack = true;
    int aim_angle = 0;               ///< degrees: 0 level, ±45 diagonal, ±90 straight
    rt::Vec2 lookAtPlayerDirection;  ///< unit vector towards the character
    EnemyMeleeAttack* meleeAttack = nullptr;
    EnemyRangeAttack* rangeAttack = nullptr;
    EnemyThrowAttack* throwAttack = nullptr;
    EnemyBomberAttack* bomberAttack = nullptr;
    EnemyCallMinion* callMinion = nullptr;

    void awake() override;
    /// Decides: looks for the character, turns at patrol ends, walls and ledges.
    void update() override;
    /// Moves through its Controller2D once everything else has moved, then attacks.
    void lateUpdate() override;

    void DetectPlayer(float delayChase) override;
    void DismissDetectPlayer() override;
    void Parachute(bool openParachute) override;
    void Hit() override;
    void KnockBack(rt::Vec2 force) override;
    void Die() override;

    /// Turns towards the character when it is behind.
    void CheckTargetAndFlip();
    /// `lookAtPlayerDirection` towards the character when it is near; false when it is not.
    bool CheckTargetDirection();
    void Flip();
    void CheckAttack();
    /// Starts the call clip; its AnimCallMinion event places the minion.
    void CallMinion();
    void AllowCheckAttack() { allowCheckAttack = true; }
    void SetForce(float x, float y) { velocity = {x, y, 0}; }
    void AnimMeleeAttackStart();
    void AnimMeleeAttackEnd();
    /// The throw clip lets go of the grenade, towards the character when it is near.
    void AnimThrow();
    /// The call clip places a minion; attack checks resume 2 s later.
    void AnimCallMinion();

private:
    rt::Routine pushBack(float delay);
    bool isBlocked() const;
    bool characterIsPlaying() const;
    void turnAtLimits();
    void walk(float dt);
    void chase(float dt);
    float keptInPatrol(float dx) const;
    void aimAtCharacter();
    void fallOut(float dt);
    void countStanding(float dt);
    void meleeAttackCheck();
    void rangeAttackCheck();
    void throwAttackCheck();
};
