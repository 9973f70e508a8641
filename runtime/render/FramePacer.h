#pragma once
#include <chrono>

namespace rt {

/// Keeps the window mode at its target frame rate when the display does not pace it (no vsync,
/// or a faster screen): sleeps out the rest of each frame.
class FramePacer {
public:
    /// Sleeps until 1/`framesPerSecond` s have passed since the last frame was due; returns the
    /// real seconds of the frame that ended (at most a quarter second, so a stall does not leap
    /// the game ahead). The first call returns at once, with one frame's length (0 without a rate).
    float wait(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_{};  // when the last call returned
    Clock::time_point due_{};   // when the last frame was due
};

}  // namespace rt
