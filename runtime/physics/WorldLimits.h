#pragma once
#include <cmath>

#include "runtime/core/Affine.h"
#include "runtime/core/Vector.h"

namespace rt {

/// How far from the origin the physics works, in world units. Beyond it floats are coarser than
/// Box2D's tolerances and the broad phase's cell numbers overflow; non-finite values lie beyond it too.
inline constexpr float kWorldLimit = 1e6f;

inline bool withinWorld(float v) { return std::fabs(v) <= kWorldLimit; }  // false for NaN
inline bool withinWorld(Vec2 p) { return withinWorld(p.x) && withinWorld(p.y); }
/// A placement the physics can take: its translation within the world, its turn and scale finite.
inline bool withinWorld(const Affine& m) {
    return withinWorld(Vec2{m.tx, m.ty}) && std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) &&
           std::isfinite(m.d);
}

}  // namespace rt
