#pragma once
#include "runtime/physics/Collider.h"

namespace rt {

/// A box collider, `size` in the entity's local units around `offset`.
class BoxCollider2D final : public Collider {
public:
    Vec2 size{1, 1};

    void buildShapes(const Affine& toBody, ShapeSink& sink) const override;
};

}  // namespace rt
