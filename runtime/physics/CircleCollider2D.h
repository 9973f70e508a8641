#pragma once
#include "runtime/physics/Collider.h"

namespace rt {

/// A circle collider; a non-uniform scale takes the larger axis.
class CircleCollider2D final : public Collider {
public:
    float radius = 0.5f;

    void buildShapes(const Affine& toBody, ShapeSink& sink) const override;
};

}  // namespace rt
