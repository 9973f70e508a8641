/*
 * Converts pixels and arrows into positions and steps that grow with the value.
 */
#include "runtime/ui/SlideDirection.h"

namespace rt {

float slidePosition(SlideDirection d, Vec2 topLeft, Vec2 size, Vec2 pixel) {
    // Pixel y runs down, hence the flip; an empty side gives 0 instead of dividing.
    const float t = isVertical(d) ? (size.y > 0 ? 1 - (pixel.y - topLeft.y) / size.y : 0) : (size.x > 0 ? (pixel.x - topLeft.x) / size.x : 0);
    return isReversed(d) ? 1 - t : t;
}

int slideStep(SlideDirection d, Vec2 arrow) {
    const float along = isVertical(d) ? arrow.y : arrow.x;
    const int step = along > 0 ? 1 : along < 0 ? -1 : 0;
    return isReversed(d) ? -step : step;
}

}  // namespace rt
