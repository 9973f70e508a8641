#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/Vector.h"

namespace rt {
class Rigidbody2D;
}

/// A loose thing thrown out when it is made (a splinter, a pebble): a random push within the force
/// range, and gone after its time.
class SpawnItem final : public rt::Behaviour {
public:
    float timeToLive = 5;          ///< game seconds
    rt::Vec2 minForce, maxForce;   ///< range of the launch velocity, units per second
    rt::Rigidbody2D* rig = nullptr;

    void awake() override;
};
