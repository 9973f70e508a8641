/*
 * Chooses the main camera from a shared list and converts points between world, viewport and
 * screen. Cameras join the list in onEnable and leave it in onDisable, so its raw pointers stand
 * for enabled cameras. Screen conversions go through viewport space, where the view's size and the
 * eye position come in.
 */
#include "runtime/render/Camera.h"

#include <algorithm>

#include "runtime/core/Application.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/render/ScreenShake.h"

namespace rt {

namespace {

// Enabled cameras in the order they were enabled.
std::vector<Camera*>& enabledCameras() {
    // Built on first use, so it is ready even for a camera enabled during static initialisation.
    static std::vector<Camera*> cameras;
    return cameras;
}

// A null world accepts cameras of any world. A tagged camera wins wherever it stands in the list;
// the first untagged one is returned only after the whole list was searched.
Camera* pickMain(const World* world) {
    Camera* first = nullptr;
    for (Camera* c : enabledCameras()) {
        if (world && &c->world() != world) continue;
        if (c->entity().compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

}  // namespace

Camera* Camera::main() { return pickMain(nullptr); }
Camera* Camera::main(const World& world) { return pickMain(&world); }

void Camera::onEnable() { enabledCameras().push_back(this); }

void Camera::onDisable() {
    auto& cameras = enabledCameras();
    // std::remove keeps the order of the others, on which pickMain's fallback depends.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

float Camera::aspect() const {
    const int h = Application::screenHeight();
    // A height of 0 gives a square view instead of a division by zero.
    return h > 0 ? static_cast<float>(Application::screenWidth()) / static_cast<float>(h) : 1.0f;
}

float Camera::halfWidth() const { return orthographicSize * aspect(); }

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Vec3 eye = entity().position();
    return {(world.x - eye.x) / (2 * halfWidth()) + 0.5f, (world.y - eye.y) / (2 * orthographicSize) + 0.5f, world.z - eye.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const {
    const Vec3 eye = entity().position();
    return {eye.x + (viewport.x - 0.5f) * 2 * halfWidth(), eye.y + (viewport.y - 0.5f) * 2 * orthographicSize, eye.z + viewport.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec3 v = worldToViewportPoint(world);
    return {v.x * static_cast<float>(Application::screenWidth()), v.y * static_cast<float>(Application::screenHeight()), v.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const float w = static_cast<float>(Application::screenWidth()), h = static_cast<float>(Application::screenHeight());
    // A screen side of 0 maps to viewport 0, the left or bottom edge, to avoid dividing by it.
    return viewportToWorldPoint({w > 0 ? screen.x / w : 0, h > 0 ? screen.y / h : 0, screen.z});
}

void Camera::addShake(const ScreenShake& shake) { shakes_.push_back(&shake); }

// Shakes are matched by address, and one that was added twice loses both entries.
void Camera::removeShake(const ScreenShake& shake) { shakes_.erase(std::remove(shakes_.begin(), shakes_.end(), &shake), shakes_.end()); }

}  // namespace rt
