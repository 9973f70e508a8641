/*
 * Eases the camera towards its target, looking the target up again each frame until it is found.
 */
#include "player/camera/CameraController.h"

#include <algorithm>

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"

namespace {

constexpr float kLeadX = 1;      // units ahead of the target
constexpr float kDepth = -15;
constexpr float kRateScale = 3;

}  // namespace

void CameraController::update() {
    if (!target) target = world().findByName("Character");
    if (!target) return;
    const rt::Vec3 goal{target->position().x + kLeadX, target->position().y, kDepth};
    // With a speed of 2 and a 0.02 s frame, 0.12 of the remaining way; the clamp keeps a long
    // frame from overshooting.
    const float t = std::clamp(trackingSpeed * kRateScale * time().deltaTime, 0.0f, 1.0f);
    entity().setPosition(rt::Vec3::lerp(entity().position(), goal, t));
}
