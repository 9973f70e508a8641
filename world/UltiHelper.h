#pragma once
#include <span>
#include <string_view>

#include "runtime/core/Vector.h"

namespace rt {
class Animator;
class Entity;
class Random;
}

/// Small maths shared by the game: weighted random choice, angles, clip durations, aiming.
class UltiHelper {
public:
    /// An index drawn with probability proportional to its weight. Negative and non-finite weights
    /// count as 0, except that a weight of +infinity is chosen outright. -1 for no weights.
    static int GetRandomWeightedIndex(std::span<const float> weights, rt::Random& random);
    /// The direction of `input` in degrees, counter-clockwise from +x.
    static float angleInput(rt::Vec2 input);
    static float Vector2ToAngle(rt::Vec2 vec2);
    /// The unit vector at `degree` degrees.
    static rt::Vec2 AngleToVector2(float degree);
    /// Seconds of the clip named `animName` at the animator's speed; 0 (and an error) without one.
    static float GetAnimDuration(std::string_view animName, const rt::Animator* anim);
    /// Turns `owner` about z to point at `target`, plus `offsetZ` degrees.
    static void LookAtTarget(rt::Entity& owner, const rt::Entity& target, float offsetZ);
};
