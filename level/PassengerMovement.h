#pragma once
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"

/// What a platform does to one passenger in one frame.
struct PassengerMovement {
    rt::EntityRef transform;          ///< the passenger's entity
    rt::Vec3 velocity;                ///< displacement to apply this frame (world units; z is 0)
    bool standingOnPlatform = false;  ///< it rides on top
    bool moveBeforePlatform = false;  ///< moved before the platform (pushed or lifted) or after (carried)
};
