#pragma once
#include "runtime/core/Color.h"
#include "runtime/core/Vector.h"

namespace rt {

/// One segment of the physics debug drawing, in world units.
struct DebugLine {
    Vec2 from{};
    Vec2 to{};
    Color color{};
};

}  // namespace rt
