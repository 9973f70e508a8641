#pragma once
#include <vector>

#include "runtime/core/Color.h"
#include "runtime/core/Vector.h"
#include "runtime/render/Drawable.h"
#include "runtime/render/Sprite.h"

namespace rt {

/// A polyline through `points` (world units, or the entity's local space without useWorldSpace),
/// `width` world units thick: plain `color`, or `texture` tinted by it and repeated along the line
/// (one tile is `width` high and as long as the sprite's shape makes it). Joints are square unless
/// `numCornerVertices` rounds them.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> points;
    float width = 0.1f;
    Color color;
    bool useWorldSpace = true;
    Sprite texture;
    int numCornerVertices = 0;  ///< triangles filling the outside of each joint

    int positionCount() const { return static_cast<int>(points.size()); }
    /// Resizes the point list (new points at the origin).
    void setPositionCount(int count) { points.resize(static_cast<size_t>(count < 0 ? 0 : count)); }
    void setPosition(int index, Vec3 p);

    void draw(RenderContext& context) const override;

private:
    void drawSegment(RenderContext& context, Vec2 from, Vec2 to) const;
    void drawCorner(RenderContext& context, Vec2 before, Vec2 joint, Vec2 after) const;
};

}  // namespace rt
