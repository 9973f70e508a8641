/*
 * Zooms the level camera in while a Player is in the trigger and out when it leaves, with
 * isZooming limiting each to one call per visit.
 */
#include "player/camera/ZoomZone.h"

#include "player/Player.h"
#include "player/camera/CameraFollow.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"

namespace {

CameraFollow* levelCamera(const rt::World& world) {
    return CameraFollow::Instance ? CameraFollow::Instance : world.findObjectOfType<CameraFollow>();
}

}  // namespace

void ZoomZone::onTriggerStay(rt::Collider& other) {
    if (isZooming || !other.entity().get<Player>()) return;
    CameraFollow* camera = levelCamera(world());
    // isZooming stays false here, so the next stay call tries again once there is a camera.
    if (!camera) return;
    camera->ZoomIn(orthographicSize);
    isZooming = true;
}

void ZoomZone::onTriggerExit(rt::Collider& other) {
    if (!isZooming || !other.entity().get<Player>()) return;
    if (CameraFollow* camera = levelCamera(world())) camera->ZoomOut();
    isZooming = false;
}
