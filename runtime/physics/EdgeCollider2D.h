#pragma once
#include <vector>

#include "runtime/physics/Collider.h"

namespace rt {

/// An open chain of two-sided segments through `points` (tile strips, slopes); at least two points.
class EdgeCollider2D final : public Collider {
public:
    std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};

    void buildShapes(const Affine& toBody, ShapeSink& sink) const override;
};

}  // namespace rt
