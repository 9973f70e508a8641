#pragma once
#include <string_view>

namespace rt {
class Animator;
}

/// Clip lengths and play times of animators.
class AnimationHelper {
public:
    /// Seconds of the first clip named `animName`; 0 without an animator, a controller or such a clip.
    static float getAnimationLength(const rt::Animator* animator, std::string_view animName);
    /// Seconds the current state of `layer` has played, loops included; animators have one layer (0).
    static float getCurrentStateTime(const rt::Animator* animator, int layer);
};
