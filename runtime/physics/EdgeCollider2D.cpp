/*
 * Emits one edge per neighbouring pair of points, so fewer than two points emit nothing.
 */
#include "runtime/physics/EdgeCollider2D.h"

namespace rt {

void EdgeCollider2D::buildShapes(const Affine& toBody, ShapeSink& sink) const {
    for (size_t i = 1; i < points.size(); ++i)
        sink.edge(toBody.apply(offset + points[i - 1]), toBody.apply(offset + points[i]));
}

}  // namespace rt
