#include "runtime/render/FramePacer.h"

#include <algorithm>
#include <thread>

namespace rt {

float FramePacer::wait(int framesPerSecond) {
    Clock::time_point now = Clock::now();
    const auto period = framesPerSecond > 0
                            ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))
                            : Clock::duration::zero();
    if (last_ == Clock::time_point{}) {
        // The first frame is drawn at once, as one frame's length: nothing was on screen to pace.
        last_ = now - period;
        due_ = now;
        return std::chrono::duration<float>(period).count();
    }
    if (framesPerSecond > 0) {
        // Frames fall due on a fixed grid, so a late wake-up shortens the next wait instead of
        // slowing the game; after a stall the grid starts again from now.
        due_ = now - due_ > period ? now : due_ + period;
        if (due_ > now) {
            std::this_thread::sleep_until(due_);
            now = Clock::now();
        }
    }
    const float seconds = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    return std::min(seconds, 0.25f);
}

}  // namespace rt
