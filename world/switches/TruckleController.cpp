#include "world/switches/TruckleController.h"

#include <cmath>

#include "player/Controller2D.h"
#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"
#include "world/switches/SwitchHelpers.h"

void TruckleController::start() {
    broken_ = !firstPlatform || !secondPlatform;
    if (broken_) {
        logMisconfigured(entity(), "TruckleController", "needs both platforms (firstPlatform and secondPlatform)");
        return;
    }
    originalLeftPoint = firstPlatform->position();
    originalRightPoint = secondPlatform->position();
}

void TruckleController::update() {
    if (broken_ || isLimited || !firstPlatform || !secondPlatform) return;  // a platform may go with the level
    if (isPlayerStand)
        pull(time().deltaTime);
    else
        driftBack(time().deltaTime);
}

void TruckleController::pull(float dt) {
    const Player* player = levelPlayer();
    if (!isObjectStandingOn && !(player && player->isGrounded())) return;  // in the air: nothing pulls
    shift((isPlayerStandOnRight ? 1 : -1) * speedHasPlayer * dt);
    const rt::Entity* rising = (isPlayerStandOnRight ? firstPlatform : secondPlatform).get();
    const rt::Entity* limit = (isPlayerStandOnRight ? limitLeftPoint : limitRightPoint).get();
    if (limit && rising->position().y >= limit->position().y) isLimited = true;
}

void TruckleController::driftBack(float dt) {
    const float offset = firstPlatform->position().y - originalLeftPoint.y;
    const float step = speedNoPlayer * dt;
    if (std::abs(offset) > step) {
        shift(offset > 0 ? -step : step);
        return;
    }
    // Home: both exactly where they started, so that neither drifts past its start nor creeps away.
    shift(-offset);
    firstPlatform->setPosition(originalLeftPoint);
    secondPlatform->setPosition(originalRightPoint);
    isLimited = true;
}

void TruckleController::shift(float d) const {
    Player* player = levelPlayer();
    Controller2D* rider = player ? player->controller : nullptr;
    const rt::Entity* under = rider && rider->collisions.below ? rider->collisions.closestEntity.get() : nullptr;
    carry(*firstPlatform, d, under == firstPlatform.get() ? rider : nullptr);
    carry(*secondPlatform, -d, under == secondPlatform.get() ? rider : nullptr);
}

// The character standing on a platform rides it, as on a moving platform: lifted before it rises,
// lowered after it sank. Left to fall after a sinking deck it would leave the ground every few frames,
// and the pulley, which pulls only while its rider stands, would stutter to a halt.
void TruckleController::carry(rt::Entity& platform, float dy, Controller2D* rider) const {
    if (rider && dy > 0) rider->Move({0, dy, 0}, true);
    platform.translate({0, dy, 0});
    if (!rider || dy >= 0) return;
    if (rt::Physics* physics = world().system<rt::Physics>()) physics->syncTransforms();
    rider->Move({0, dy, 0}, true);
}

void TruckleController::PlayerStandOn(bool isRight, bool isObjectStand) {
    if (isPlayerStand) return;
    isLimited = false;
    isPlayerStand = true;
    isPlayerStandOnRight = isRight;
    isObjectStandingOn = isObjectStand;
}

// A pulley that rested at its limit drifts back too once left alone.
void TruckleController::PlayerLeave() {
    isLimited = false;
    isPlayerStand = false;
    isPlayerStandOnRight = false;
    isObjectStandingOn = false;
}
