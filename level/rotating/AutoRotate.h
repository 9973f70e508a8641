#pragma once
#include "runtime/core/Behaviour.h"

/// Turns its entity about its own position at a steady rate.
class AutoRotate final : public rt::Behaviour {
public:
    float speed = 100;  ///< degrees per second, counter-clockwise

    void update() override;
};
