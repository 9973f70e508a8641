#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/data/TemplateRef.h"

/// A burst: when activated it launches a ring of pooled bullets around itself, then goes back to
/// the pool.
class SpreadBullet final : public rt::Behaviour {
public:
    int numberBullet = 10;      ///< bullets in the ring, evenly spaced from 0° (right), counter-clockwise
    int damagePerBullet = 50;
    rt::TemplateRef projectile;
    float bulletSpeed = 5;      ///< units per second

    void awake() override;
    void onEnable() override;
};
