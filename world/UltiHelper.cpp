/*
 * Stateless helpers for weighted choice, angles in degrees, clip lengths and aiming. LookAtTarget
 * builds on angleInput, and the random source is passed in by the caller.
 */
#include "world/UltiHelper.h"

#include <cmath>
#include <limits>
#include <string>

#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kMinLookDistance = 0.00001f;  // closer than this the direction is undefined
}

int UltiHelper::GetRandomWeightedIndex(std::span<const float> weights, rt::Random& random) {
    if (weights.empty()) return -1;
    float sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const float w = weights[i];
        // The first infinite weight wins at once, before a random number is drawn.
        if (w == std::numeric_limits<float>::infinity()) return static_cast<int>(i);
        if (std::isfinite(w) && w >= 0) sum += w;
    }
    const float r = random.value();
    float reached = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const float w = weights[i];
        // Must skip the same weights the sum left out, or the shares would not add up to 1; zero
        // weights are skipped so that r = 0 cannot pick them.
        if (!std::isfinite(w) || w <= 0) continue;
        // Weights {1, 3} reach 0.25 and then 1, so r = 0.6 picks index 1.
        reached += w / sum;
        if (r <= reached) return static_cast<int>(i);
    }
    return -1;
}

float UltiHelper::angleInput(rt::Vec2 input) { return std::atan2(input.y, input.x) * kDegreesPerRadian; }

float UltiHelper::Vector2ToAngle(rt::Vec2 vec2) { return angleInput(vec2); }

rt::Vec2 UltiHelper::AngleToVector2(float degree) {
    const float radians = degree / kDegreesPerRadian;
    return {std::cos(radians), std::sin(radians)};
}

float UltiHelper::GetAnimDuration(std::string_view animName, const rt::Animator* anim) {
    const float length = anim ? anim->clipLength(animName) : 0;
    if (length <= 0) {
        rt::Log::error("no animation found with name: " + std::string(animName));
        return 0;
    }
    return length / anim->speed;
}

void UltiHelper::LookAtTarget(rt::Entity& owner, const rt::Entity& target, float offsetZ) {
    rt::Vec2 direction = (target.position() - owner.position()).xy();
    // A near-zero gap becomes the zero vector instead of a division by almost nothing; its angle
    // is 0, leaving offsetZ alone.
    direction = direction.length() < kMinLookDistance ? rt::Vec2{} : direction * (1 / direction.length());
    owner.setEulerAngles({0, 0, angleInput(direction) + offsetZ});
}
