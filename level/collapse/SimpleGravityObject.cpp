#include "level/collapse/SimpleGravityObject.h"

#include <algorithm>

#include "player/Controller2D.h"
#include "player/SmoothDamp.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "session/IStandOnEvent.h"
#include "session/SoundManager.h"

namespace {
constexpr float kGroundSmoothing = 0.1f;  // seconds for a slide to die out on the ground
constexpr float kAirSmoothing = 0.2f;     // ... and in the air
constexpr float kRestingReach = 2 * RaycastController::skinWidth;  // units below its box that it rests on
}  // namespace

void SimpleGravityObject::start() {
    controller = entity().get<Controller2D>();
    if (controller) told_.reserve(static_cast<size_t>(controller->verticalRayCount));
}

void SimpleGravityObject::update() {
    const float dt = time().deltaTime;
    const bool grounded = controller && controller->collisions.below;
    velocity.x = smoothDamp(velocity.x, 0, velocityXSmoothing, grounded ? kGroundSmoothing : kAirSmoothing, dt);
    velocity.y -= gravity * dt;
}

void SimpleGravityObject::lateUpdate() {
    if (!controller) return;
    controller->Move(velocity * time().deltaTime, false);
    if (controller->collisions.above) velocity.y = 0;
    if (controller->collisions.below) {
        velocity.y = 0;
        CheckBelow();
    }
}

void SimpleGravityObject::AddForce(rt::Vec2 force) { velocity = {force.x, force.y, 0}; }

void SimpleGravityObject::TakeDamage(int /*damage*/, rt::Vec2 /*force*/, rt::Entity* instigator, rt::Vec3 /*hitPoint*/) {
    if (!canBeHit) return;
    const bool fromRight = instigator && instigator->position().x > entity().position().x;
    velocity = rt::Vec3(forceBeHit * (fromRight ? -1.0f : 1.0f), 0);
    SoundManager::PlaySfx(soundHit);
}

// Everything it rests on hears it, each once, not only what its last ray met: a crate wider than
// a plate set into the ground presses it though ground lies under both its sides.
void SimpleGravityObject::CheckBelow() {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics || !controller->UpdateRaycastOrigins()) return;
    told_.clear();
    const rt::Vec2 across{controller->verticalRaySpacing, 0};
    for (int i = 0; i < controller->verticalRayCount; ++i) {
        const rt::RaycastHit hit = physics->raycast(controller->raycastOrigins.bottomLeft + across * static_cast<float>(i),
                                                    {0, -1}, kRestingReach, controller->collisionMask);
        if (!hit) continue;
        rt::Entity& below = hit.collider->entity();
        if (&below == &entity() || std::find(told_.begin(), told_.end(), &below) != told_.end()) continue;
        told_.push_back(&below);
        if (auto* standOn = below.get<IStandOnEvent>()) standOn->StandOnEvent(&entity());
    }
}
