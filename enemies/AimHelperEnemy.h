#pragma once
#include "runtime/core/Vector.h"

/// The angle at which an enemy at `from` aims at `to`.
class AimHelperEnemy {
public:
    static float offsetTargetY;   ///< added to the target's height, units
    static float shootAngle;      ///< the last angle computed, degrees

    /// Degrees from the x axis; a target on the enemy itself gives 0.
    static float Aim(rt::Vec2 from, rt::Vec2 to, bool isFacingRight);
};
