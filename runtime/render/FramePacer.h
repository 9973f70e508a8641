#pragma once
#include <cstdint>

namespace rt {

/// Keeps the window mode at its target frame rate when the display does not pace it (no vsync,
/// or a faster screen): waits out the rest of each frame.
class FramePacer {
public:
    /// Sleeps until 1/`framesPerSecond` s have passed since the last call; returns the real seconds
    /// of the frame that ended (at most a quarter second, so a stall does not leap the game ahead).
    float wait(int framesPerSecond);

private:
    uint64_t last_ = 0;
};

}  // namespace rt
