#pragma once
#include <vector>

#include "runtime/core/Color.h"
#include "runtime/core/Vector.h"
#include "runtime/render/Drawable.h"

namespace rt {

/// A polyline through `points` (world units, or the entity's local space without useWorldSpace),
/// `width` world units thick.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> points;
    float width = 0.1f;
    Color color;
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(points.size()); }
    /// Resizes the point list (new points at the origin).
    void setPositionCount(int count) { points.resize(static_cast<size_t>(count < 0 ? 0 : count)); }
    void setPosition(int index, Vec3 p);

    void draw(RenderContext& context) const override;
};

}  // namespace rt
