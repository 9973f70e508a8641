/*
 * Shakes a target around the pose it had when the shake began. DoShake records that pose and loads
 * the working intensity; update then jitters the target and lowers the intensity each frame until
 * it runs out, when a loop reloads it and a single shake ends.
 */
#include "enemies/ShakingHelper.h"

#include <cmath>
#include <numbers>

#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "session/SoundManager.h"

namespace {
constexpr float kDegreesPerUnitTurn = 90;  // a jitter of 1 in the turn is a quarter turn
}

void ShakingHelper::awake() {
    if (!Target) Target = &entity();
    Shaking = false;
}

void ShakingHelper::start() {
    if (playOnStart) DoShake(false);
}

void ShakingHelper::DoShake(bool loop) {
    if (Shaking || !Target) return;
    isLoop = loop;
    SoundManager::PlaySfx(sound);
    OriginalPos = Target->position();
    OriginalRot = Target->eulerAngles();
    // Working copies are run down, so the configured values stay whole for the next round.
    ShakeDecay = shakeDecay;
    ShakeIntensity = shakeIntensity;
    Shaking = true;
}

void ShakingHelper::StopShake() {
    // The intensity is left alone: update spends what remains, then finds no shake to repeat.
    Shaking = false;
    isLoop = false;
}

void ShakingHelper::onDisable() { StopShake(); }

// Per frame, not per second: a shake is a number of frames long.
void ShakingHelper::update() {
    rt::Entity* target = Target.get();
    if (!target) return;
    if (ShakeIntensity > 0) {
        rt::Random& r = random();
        const float angle = r.range(0.0f, 2 * std::numbers::pi_v<float>);
        const float reach = std::sqrt(r.value());  // even over the disc, not bunched at its centre
        const rt::Vec2 jitter{std::cos(angle) * reach, std::sin(angle) * reach};
        // Offset from the recorded position, not the current one, so the jitter never adds up to a
        // drift.
        target->setPosition(OriginalPos + rt::Vec3(jitter * ShakeIntensity, 0));
        // With the defaults the first frame turns by at most 0.2 * 0.2 * 90 = 3.6 degrees either
        // way.
        const float turn = r.range(-ShakeIntensity, ShakeIntensity) * wide * kDegreesPerUnitTurn;
        target->setEulerAngles({OriginalRot.x, OriginalRot.y, OriginalRot.z + turn});
        // From 0.2 at 0.02 a frame, a shake lasts about ten frames.
        ShakeIntensity -= ShakeDecay;
        return;
    }
    if (!Shaking) return;
    if (isLoop) {
        ShakeDecay = shakeDecay;
        ShakeIntensity = shakeIntensity;
    } else {
        Shaking = false;
    }
}
