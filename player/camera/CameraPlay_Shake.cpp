/*
 * Runs one screen shake on the camera of its own entity. Restart loads the settings, enabling
 * hands the distortion inputs to the camera, update ages the shake until it disables itself, and
 * disabling takes the inputs back. The component then stays idle, ready for CameraPlay to restart.
 */
#include "player/camera/CameraPlay_Shake.h"

#include <algorithm>

#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/render/Camera.h"

namespace {

constexpr float kShortestDuration = 0.0001f;  // seconds; a zero duration ends in the first frame

}  // namespace

void CameraPlay_Shake::awake() {
    Value = 0;
    Timer = 0;
}

void CameraPlay_Shake::Restart(float duration, float speed, float size) {
    Duration = duration;
    Speed = speed;
    Size = size;
    TimeX = 1;
    Value = 0;
    Timer = 0;
    ended_ = false;
}

void CameraPlay_Shake::onEnable() {
    camera_ = entity().get<rt::Camera>();
    if (!camera_) {
        rt::Log::warning("CameraPlay_Shake on \"" + entity().name() + "\": its entity has no Camera; the shake shows nothing");
        return;
    }
    applyToMaterial();
    camera_->addShake(SCMaterial);
}

void CameraPlay_Shake::update() {
    if (ended_) return;
    const float dt = time().deltaTime;
    // Timer counts shares of the duration, not seconds: with Duration 2, a frame of 0.1 s adds
    // 0.05.
    Timer += dt / std::max(Duration, kShortestDuration);
    if (Timer > 1) {
        ended_ = true;
        setEnabled(false);
        return;
    }
    TimeX += dt;
    if (TimeX > 100) TimeX = 0;
    applyToMaterial();
}

void CameraPlay_Shake::onDisable() {
    if (camera_) camera_->removeShake(SCMaterial);
    camera_ = nullptr;
}

void CameraPlay_Shake::applyToMaterial() {
    SCMaterial.timeX = TimeX;
    SCMaterial.value = Speed;
    SCMaterial.setSize(Size);
}
