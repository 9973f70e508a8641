#include "runtime/render/ScreenShake.h"

#include <cmath>

namespace rt {

Vec2 ScreenShake::offset(float v, Vec2 size) const {
    // Neighbouring bands swing out of step, which reads as a quake rather than a camera jolt.
    const float phase = timeX * value;
    return {std::sin(phase + v * 12.0f) * value2 * size.x, std::cos(phase * 0.9f) * value3 * size.y};
}

}  // namespace rt
