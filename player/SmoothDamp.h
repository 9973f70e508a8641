#pragma once
#include <algorithm>

/// Critically damped smoothing of `current` towards `target` over about `smoothTime` seconds, with
/// `state` carrying the rate between calls; no speed limit. A zero `deltaTime` leaves it unchanged.
inline float smoothDamp(float current, float target, float& state, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, 0.0001f);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (state + omega * change) * deltaTime;
    state = (state - omega * temp) * e;
    float result = target + (change + temp) * e;
    if ((target - current > 0) == (result > target)) {  // went past the target
        result = target;
        state = 0;
    }
    return result;
}
