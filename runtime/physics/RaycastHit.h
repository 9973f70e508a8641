#pragma once
#include "runtime/core/Vector.h"

namespace rt {

class Collider;

/// One hit of a cast or overlap query. A query that hits nothing returns a hit without a collider.
struct RaycastHit {
    Vec2 point{};          ///< where the cast shape first touches the collider (world units)
    Vec2 normal{};         ///< the collider's surface normal there, unit length, facing the cast
    float distance = 0;    ///< travel until the touch (world units); 0 when the cast starts inside
    float fraction = 0;    ///< distance / the requested travel, in 0..1
    Collider* collider = nullptr;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace rt
