#pragma once
#include <vector>

#include "runtime/physics/Collider.h"

namespace rt {

/// A simple polygon through `points` (either winding). Convex ones of up to 8 points are one shape;
/// others are cut into triangles.
class PolygonCollider2D final : public Collider {
public:
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    void buildShapes(const Affine& toBody, ShapeSink& sink) const override;
};

}  // namespace rt
