#pragma once
#include <cstdint>

namespace rt {

/// The clocks of one world. Game code reads time only from here.
struct Time {
    float time = 0;              ///< scaled seconds since the world started; stops at time scale 0
    float unscaledTime = 0;      ///< real seconds since the world started
    float deltaTime = 0;         ///< scaled seconds of this frame (0 while the time scale is 0)
    float unscaledDeltaTime = 0; ///< real seconds of this frame
    float timeScale = 1;         ///< factor from real to game time
    float fixedDeltaTime = 1.0f / 60.0f;  ///< game seconds per physics step
    float fixedTime = 0;         ///< game time of the last physics step
    int64_t frameCount = 0;      ///< frames started so far (the first frame is 1)
    int targetFrameRate = 60;    ///< frames per second the window mode aims for
    bool inFixedStep = false;    ///< true while physics steps run (deltaTime then reads fixedDeltaTime)
};

}  // namespace rt
