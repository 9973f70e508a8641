/*
 * Emits a circle that stays round under any scale: axes stretched by 2 and 3 turn radius 0.5 into
 * 1.5.
 */
#include "runtime/physics/CircleCollider2D.h"

#include <algorithm>

namespace rt {

void CircleCollider2D::buildShapes(const Affine& toBody, ShapeSink& sink) const {
    const float scale = std::max(toBody.applyVector({1, 0}).length(), toBody.applyVector({0, 1}).length());
    sink.circle(toBody.apply(offset), radius * scale);
}

}  // namespace rt
