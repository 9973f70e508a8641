/*
 * Turns the box into one four-point polygon, mapping each corner on its own so that rotation, skew
 * and mirroring carry over.
 */
#include "runtime/physics/BoxCollider2D.h"

namespace rt {

void BoxCollider2D::buildShapes(const Affine& toBody, ShapeSink& sink) const {
    const Vec2 h = size * 0.5f;
    const Vec2 corners[4] = {toBody.apply(offset + Vec2{-h.x, -h.y}), toBody.apply(offset + Vec2{h.x, -h.y}),
                             toBody.apply(offset + Vec2{h.x, h.y}), toBody.apply(offset + Vec2{-h.x, h.y})};
    sink.polygon(corners, 4);
}

}  // namespace rt
