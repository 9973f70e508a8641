#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"

/// A ground enemy's gun: pooled bullets fired along the owner's aim, in bursts of `multiShoot`
/// shots `multiShootRate` apart, one burst every `shootingRate` seconds of game time.
class EnemyRangeAttack final : public rt::Behaviour {
public:
    // Configured.
    rt::EntityRef firePoint;        ///< where bullets leave; this entity when not set
    float bulletSpeed = 10;         ///< units/s
    int damage = 30;
    rt::TemplateRef bullet;         ///< a Projectile, pooled
    rt::TemplateRef muzzleFX;       ///< pooled
    float shootingRate = 2;         ///< seconds between bursts
    int multiShoot = 1;             ///< shots per burst
    float multiShootRate = 0.2f;    ///< seconds between the shots of a burst
    const rt::AudioClip* soundAttack = nullptr;

    // Run-time state.
    float lastShoot = 0;            ///< game time of the last allowed action
    int multiShootCounter = 0;      ///< shots fired in the current burst

    /// The pool exists by the first frame: what it lacks is made then, before play.
    void start() override;

    /// True when the owner may shoot now; a true answer starts the wait for the next one.
    bool AllowAction();
    /// Fires one shot along `direction`; within a burst the next check is allowed after multiShootRate.
    void Shoot(rt::Vec2 direction);

private:
    rt::Routine shoot(rt::Vec2 direction);
    rt::Vec3 muzzle() const;
};
