#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"

/// A pulse: the target's local scale grows from scaleA to scaleB, shrinks back, and repeats.
class AutoScale final : public rt::Behaviour {
public:
    rt::Vec3 scaleA{1, 1, 1};
    rt::Vec3 scaleB{1.2f, 1.2f, 1.2f};
    float speedAB = 1;     ///< pulses per second while growing
    float speedBA = 2;     ///< pulses per second while shrinking
    rt::EntityRef target;  ///< the scaled entity; its own when not set
    float percent = 0;     ///< progress of the current half, 0..1
    bool isAB = true;      ///< growing from A to B

    void start() override;
    void update() override;
};
