/*
 * Each update places the entity at its target plus the offset, keeping its own z and its own
 * coordinate on an axis not followed.
 */
#include "player/camera/FollowObject.h"

#include "runtime/core/Entity.h"
#include "runtime/render/Camera.h"

void FollowObject::start() {
    if (target) return;
    if (const rt::Camera* camera = rt::Camera::main(world())) target = &camera->entity();
}

void FollowObject::update() {
    if (!target) return;
    const rt::Vec3 own = entity().position(), to = target->position();
    entity().setPosition(rt::Vec3{followX ? to.x + offset.x : own.x, followY ? to.y + offset.y : own.y, own.z});
}
