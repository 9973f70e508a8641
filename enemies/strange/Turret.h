#pragma once
#include "enemies/strange/EnemyGun.h"

/// A gun that stands where it is placed: once it sees the character it fires rounds along its
/// muzzle, or aims its barrel at the character before each bullet. Destroyed, it stays as a wreck.
class Turret final : public EnemyGun {
public:
    // Configured.
    bool fixedCamera = false;   ///< holds the camera while it works
    bool aimPlayer = false;     ///< aims at the character instead of along its muzzle
    rt::EntityRef gunObj;       ///< the barrel that turns

    void update() override;
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;

protected:
    bool aimBarrel() override;
    rt::Vec2 shotDirection() const override;
    void onShot() override;

private:
    void pointBarrel(rt::Vec2 direction);
};
