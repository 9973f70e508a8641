#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Color.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"

namespace rt {
class LineRenderer;
}

/// A line through a chain of points (a rope, a chain): laid once as the level placed it, or, with
/// `updateOnPlay`, following the points every frame while they live.
class DrawLineHelper final : public rt::Behaviour {
public:
    rt::EntityRef Paths;                          ///< whose active children are the points
    std::vector<rt::EntityRef> objectLocalWaypoints;
    std::vector<rt::Vec3> localWaypoints;
    bool drawLine = false;
    float lineWidth = 0.2f;
    rt::Color lineMat{1, 1, 1, 1};                ///< the line's colour
    bool updateOnPlay = false;

    // Run-time state.
    rt::LineRenderer* lineRen = nullptr;

    void start() override;
    void update() override;
};
