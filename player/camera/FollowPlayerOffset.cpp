/*
 * Moves an object by a percentage of the main camera's travel. Positions are computed from those
 * stored at start, so errors do not build up: at speed 25, a camera 8 units along gives 2.
 */
#include "player/camera/FollowPlayerOffset.h"

#include "runtime/core/Entity.h"
#include "runtime/render/Camera.h"

namespace {

constexpr float kPercent = 0.01f;

}  // namespace

void FollowPlayerOffset::start() {
    originalThis = entity().position();
    if (const rt::Camera* camera = rt::Camera::main(world())) originalCamera = camera->entity().position();
}

void FollowPlayerOffset::update() {
    const rt::Camera* camera = rt::Camera::main(world());
    if (!camera) return;
    const rt::Vec3 moved = camera->entity().position() - originalCamera;
    newPos = {originalThis.x + moved.x * speed * kPercent, originalThis.y + moved.y * speed * kPercent, entity().position().z};
    entity().setPosition(newPos);
}
