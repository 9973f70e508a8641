/*
 * Runs percent from 0 to 1 to blend the target's scale between scaleA and scaleB, and flips isAB
 * when a half is done.
 */
#include "world/AutoScale.h"

#include <algorithm>

#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"

void AutoScale::start() {
    if (!target) target = entity().ref();
    percent = 0;
}

void AutoScale::update() {
    rt::Entity* scaled = target.get();
    if (!scaled) return;
    if (percent >= 1) {  // the half is done: turn round
        percent = 0;
        isAB = !isAB;
        return;
    }
    percent += (isAB ? speedAB : speedBA) * time().deltaTime;
    // The last step can overshoot, say 0.98 + 0.05 = 1.03; clamped, it lands exactly on the end
    // scale.
    const float t = std::clamp(percent, 0.0f, 1.0f);
    scaled->setLocalScale(isAB ? rt::Vec3::lerp(scaleA, scaleB, t) : rt::Vec3::lerp(scaleB, scaleA, t));
}
