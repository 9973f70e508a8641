#include "level/collapse/SimpleGravityObject.h"

#include "player/Controller2D.h"
#include "player/SmoothDamp.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "session/IStandOnEvent.h"
#include "session/SoundManager.h"

namespace {
constexpr float kGroundSmoothing = 0.1f;  // seconds for a slide to die out on the ground
constexpr float kAirSmoothing = 0.2f;     // ... and in the air
}  // namespace

void SimpleGravityObject::start() { controller = entity().get<Controller2D>(); }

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

void SimpleGravityObject::CheckBelow() {
    rt::Entity* below = controller->collisions.closestEntity.get();
    if (!below) return;
    if (auto* standOn = below->get<IStandOnEvent>()) standOn->StandOnEvent(&entity());
}
