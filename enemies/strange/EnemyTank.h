#pragma once
#include "enemies/strange/EnemyGun.h"

/// A tank that waits for the character, holds the camera, drives a set way along x and then fires
/// rounds at the character until it is destroyed, which lets the camera go.
class EnemyTank final : public EnemyGun {
public:
    // Configured.
    bool allowMoving = false;       ///< drives at once, without waiting to see the character
    float speed = 2;                ///< units/s
    float moveToLocalPointX = -8;   ///< how far along x it drives from its start
    Clip soundHit = nullptr;
    Clip soundDestroy = nullptr;

    // Run-time state.
    rt::Vec2 moveToTarget;
    bool finishMoving = false;

    void awake() override;
    void update() override;
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;

protected:
    rt::Vec2 shotDirection() const override { return targetDirection(muzzle()); }

private:
    void drive();
};
