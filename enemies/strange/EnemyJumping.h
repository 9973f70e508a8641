#pragma once
#include "enemies/Enemy.h"

/// An enemy that hops one way and turns round only when it stands against a wall as it leaps.
/// The leap itself comes from its jump animation (AnimJump).
class EnemyJumping final : public Enemy {
public:
    // Configured.
    rt::Vec2 jumpForce{6, 8};    ///< horizontal and vertical launch speed, units/s
    bool moveRightFirst = true;
    Clip jumpSound = nullptr;
    float waitMin = 1;           ///< seconds on the ground between hops
    float waitMax = 2;

    // Run-time state.
    rt::Vec2 direction{1, 0};

    void awake() override;
    void lateUpdate() override;
    /// Key frame of the jump animation: the leap.
    void AnimJump();
    void Die() override;

private:
    rt::Routine JumpCo();
    bool grounded() const;
};
