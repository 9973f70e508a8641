/*
 * Runs an endless routine that moves the camera's size linearly between two limits.
 */
#include "player/camera/CameraAutoZoomInOutUI.h"

#include <algorithm>

#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/render/Camera.h"

void CameraAutoZoomInOutUI::start() {
    camera = entity().get<rt::Camera>();
    if (!camera) {
        rt::Log::error("CameraAutoZoomInOutUI on \"" + entity().name() + "\": its entity has no Camera");
        // zoom uses the camera unchecked, so the routine must not start without one.
        return;
    }
    startRoutine(breathe());
}

rt::Routine CameraAutoZoomInOutUI::breathe() {
    for (;;) {
        co_await zoom(minSize, maxSize);
        co_await zoom(maxSize, minSize);
    }
}

rt::Routine CameraAutoZoomInOutUI::zoom(float from, float to) {
    float p = 0;
    camera->orthographicSize = from;
    while (p < 1) {
        co_await rt::nextFrame();
        // The clamp makes the last step land exactly on `to`, where the next leg begins.
        p = std::clamp(p + time().deltaTime * speed, 0.0f, 1.0f);
        camera->orthographicSize = from + (to - from) * p;
    }
}
