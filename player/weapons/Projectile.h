#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Vector.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/RaycastHit.h"

class ICanTakeDamage;

/// The base of every bullet: launched by Initialize, it sweeps the segment it travelled each frame
/// against its layer mask, nearest hit first, so no speed lets it pass through a collider.
/// Derived bullets move in update() before calling Projectile::update(), and react in the hooks.
class Projectile : public rt::Behaviour {
public:
    // Configured.
    float Speed = 10;            ///< units per second
    int Damage = 50;
    rt::LayerMask LayerCollision;
    bool isPower = false;        ///< powered dart: explodes when destroyed
    bool isUseRadar = false;     ///< homing
    float radarRadius = 3;       ///< radius of the homing scan, units

    // Launch state.
    rt::EntityRef Owner;         ///< who fired it
    rt::Vec2 Direction;
    rt::Vec2 InitialVelocity;    ///< only its x is used, by homing bullets
    bool isDetect = false;       ///< homing has locked onto `target`
    rt::EntityRef target;
    float originalSpeed = 0;     ///< Speed before a launch overrode it
    bool newSpeed = false;       ///< Speed is currently overridden
    rt::Vec2 lastPosition;       ///< start of this frame's sweep

    Projectile() { hits_.reserve(rt::Physics::reservedResults); }  // while the pool fills: a first sweep allocates nothing

    /// Launches a pooled, inactive bullet; a negative damage or a speed of 0 keeps the configured one.
    void Initialize(rt::Entity* owner, rt::Vec2 direction, rt::Vec2 initialVelocity, bool powerBullet,
                    bool useRadar, int damage, float speed);

    void start() override;
    /// The sweep of the path from lastPosition to here, with the hit dispatch.
    void update() override;
    void lateUpdate() override;

protected:
    virtual void OnInitialized() {}
    virtual void OnNotCollideWith(const rt::RaycastHit& /*hit*/) {}
    virtual void OnCollideOwner() {}
    virtual void OnCollideTakeDamage(const rt::RaycastHit& /*hit*/, ICanTakeDamage& /*target*/) {}
    virtual void OnCollideOther(const rt::RaycastHit& /*hit*/) {}

    /// Turns the bullet so that its right axis points along `direction`.
    void pointAlong(rt::Vec2 direction);

private:
    void dispatch(const rt::RaycastHit& hit);


    std::vector<rt::RaycastHit> hits_;  // kept between frames: the sweep allocates nothing in steady play
};
