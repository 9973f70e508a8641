#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"

class b2Joint;

namespace rt {

class Physics;

/// A spring between this entity's rigid body and another's (or a fixed world point). It is made at
/// the first physics step that finds both bodies, and removed when it is disabled or destroyed.
class SpringJoint2D final : public Behaviour {
public:
    EntityRef connectedBody;        ///< the other end; one without a Rigidbody2D is a fixed point, none the world
    Vec2 anchor{};                  ///< on this entity, local units
    Vec2 connectedAnchor{};         ///< on the connected entity (local units), or a world point
    bool autoConfigureDistance = true;  ///< rest length = the anchors' distance when made
    float distance = 1;             ///< rest length in world units
    float frequency = 1;            ///< oscillations per second; 0 makes a rigid rod
    float dampingRatio = 0;         ///< 0 bounces, 1 settles without overshoot

    /// True while the Box2D joint exists.
    bool connected() const { return joint_ != nullptr; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics;
    Physics* physics_ = nullptr;
    b2Joint* joint_ = nullptr;
};

}  // namespace rt
