#include "runtime/render/FramePacer.h"

#include <SDL.h>

#include <algorithm>

namespace rt {

float FramePacer::wait(int framesPerSecond) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    if (last_ == 0) last_ = SDL_GetPerformanceCounter();
    if (framesPerSecond > 0) {
        const double due = static_cast<double>(last_) + frequency / framesPerSecond;
        for (double now = static_cast<double>(SDL_GetPerformanceCounter()); now < due; now = static_cast<double>(SDL_GetPerformanceCounter())) {
            const double ms = (due - now) * 1000.0 / frequency;
            if (ms > 2) SDL_Delay(static_cast<Uint32>(ms - 1));  // the last millisecond spins: SDL_Delay overshoots
        }
    }
    const uint64_t now = SDL_GetPerformanceCounter();
    const float seconds = static_cast<float>(static_cast<double>(now - last_) / frequency);
    last_ = now;
    return std::min(seconds, 0.25f);
}

}  // namespace rt
