#include "runtime/render/FramePacer.h"

#include <algorithm>
#include <thread>

namespace rt {

float FramePacer::wait(int framesPerSecond) {
    Clock::time_point now = Clock::now();
    if (last_ == Clock::time_point{}) last_ = due_ = now;
    if (framesPerSecond > 0) {
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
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
