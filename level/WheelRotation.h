#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/Vector.h"

/// Spins a wheel by the way its entity moves: forwards (right or up) turns it clockwise.
class WheelRotation final : public rt::Behaviour {
public:
    float speed = 300;  ///< degrees per second

    // Run-time state.
    rt::Vec2 lastPos;   ///< world position in the last frame

    void start() override;
    void update() override;
};
