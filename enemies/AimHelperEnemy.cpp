/*
 * Turns the line between two points into an angle; the height offset and last result are static,
 * shared by all callers.
 */
#include "enemies/AimHelperEnemy.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float kShortest = 0.00001f;  // units: shorter counts as no direction
}

float AimHelperEnemy::offsetTargetY = 0;
float AimHelperEnemy::shootAngle = 0;

float AimHelperEnemy::Aim(rt::Vec2 from, rt::Vec2 to, bool /*isFacingRight*/) {
    rt::Vec2 v = to + rt::Vec2{0, offsetTargetY} - from;
    v = v.length() > kShortest ? v.normalized() : rt::Vec2{};
    // atan2 covers the full circle: a target up and left, (-1, 1), gives 135.
    shootAngle = std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>;
    return shootAngle;
}
