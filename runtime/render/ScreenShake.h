#pragma once
#include "runtime/core/Vector.h"

namespace rt {

/// A full-screen wave distortion: bands of the picture slide sideways and the whole picture bobs,
/// driven by a running time. The fields are the distortion's inputs as the camera shake sets them.
struct ScreenShake {
    float timeX = 1;   ///< running time in seconds; wraps to 0 above 100
    float value = 15;  ///< wave speed
    float value2 = 0.016f;  ///< horizontal amplitude as a fraction of the picture width
    float value3 = 0.016f;  ///< vertical amplitude as a fraction of the picture height

    /// Sets the amplitudes from a shake size (0.008 of the picture per unit of size).
    void setSize(float size) { value2 = value3 = size * 0.008f; }
    /// Advances the running time by one rendered frame of `seconds`.
    void advance(float seconds) {
        timeX += seconds;
        if (timeX > 100) timeX = 0;
    }
    /// The displacement, in pixels, of the picture's row at `v` (0 bottom .. 1 top) for a picture of
    /// `size` pixels.
    Vec2 offset(float v, Vec2 size) const;
};

}  // namespace rt
