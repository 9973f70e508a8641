#include "level/collapse/StandFallingSpikedObject.h"

#include <cmath>

#include "player/Controller2D.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "runtime/render/SpriteRenderer.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr float kDropLength = 100;      // units: far below anything a level holds
constexpr float kProbeBelow = 1;        // units under the pivot where the ground is felt
constexpr float kProbeRadius = 0.2f;
constexpr size_t kHiddenRoom = 8;
constexpr int kPooledBreaks = 2;
}  // namespace

StandFallingSpikedObject::StandFallingSpikedObject() {
    speed = 1;
    waitTime = 0;
}

void StandFallingSpikedObject::start() {
    PassengerPlatform::start();
    oriPos = entity().position();
    localWaypoints = {{0, 0, 0}, {0, -kDropLength, 0}};
    layWaypoints(oriPos);
    hits_.reserve(rt::Physics::reservedResults);  // what a cast makes room for: dropping allocates nothing
    groundLayer_ = rt::Layers::mask({"Ground"});
    platformLayer_ = rt::Layers::mask({"Platform"});
    hiddenParts_.reserve(kHiddenRoom);
    hiddenChildren_.reserve(kHiddenRoom);
    if (destroyFX)
        if (SpawnSystemHelper* pool = SpawnSystemHelper::instance) pool->PreloadIfMissing(destroyFX, kPooledBreaks);
}

void StandFallingSpikedObject::update() {
    if (!isWorked && playerSetsOff()) Work();
}

bool StandFallingSpikedObject::playerSetsOff() const {
    const rt::Entity* player = GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr;
    if (!player) return false;
    const rt::Vec3 here = entity().position(), there = player->position();
    // The last hit may be the block's side, met while grounded beside it: only one on top stands on it.
    if (const auto* mover = player->get<Controller2D>())
        if (mover->collisions.below && mover->collisions.closestEntity.get() == &entity() && there.y > here.y)
            return true;
    // Above means its underside is over the character's feet: a block beside it, however level, is not.
    return std::abs(here.x - there.x) <= detectPlayerDistanceX && std::abs(here.y - there.y) <= detectPlayerDistanceY &&
           underside() > there.y;
}

float StandFallingSpikedObject::underside() const {
    return boxcollider ? boxcollider->bounds().min.y : entity().position().y;
}

void StandFallingSpikedObject::Work() {
    if (isWorked) return;
    startRoutine(fall());
    if (respawnType == RespawnType::AfterTime) invoke("RespawnPos", delayRespawn);
}

rt::Routine StandFallingSpikedObject::fall() {
    isWorked = true;
    while (isStop) co_await rt::nextFrame();
    if (auto* anim = entity().get<rt::Animator>()) anim->setTrigger("shake");
    for (float left = fallingDelay; left > 0;) {
        co_await rt::nextFrame();
        if (!isStop) left -= time().deltaTime;  // a frozen block holds its shaking
    }
    isMoving = true;
    SoundManager::PlaySfx(soundFalling);
    // After every late step, as the moving platforms: riders have made their own moves.
    while (isMoving) {
        co_await rt::endOfFrame();
        if (isMoving && !isStop) dropOneFrame();
    }
}

void StandFallingSpikedObject::dropOneFrame() {
    UpdateRaycastOrigins();
    const Progress step = travel(time(), entity().position());
    if (step.atEnd) {
        if (!isLoop) isMoving = false;  // the drop's end: this frame's move still lands it there
        else if (!cyclic) reverseWaypoints();
    }
    CalculatePassengerMovement(step.displacement);
    moveWithPassengers(step.displacement);
    if (hitsGround()) breakApart();
}

bool StandFallingSpikedObject::hitsGround() {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics) return false;
    const rt::Vec2 probe = entity().position().xy() + rt::Vec2{0, -kProbeBelow};
    // Another falling block is no ground: two side by side do not break each other.
    const auto anyGround = [&] {
        for (const rt::RaycastHit& hit : hits_)
            if (!hit.collider->entity().get<StandFallingSpikedObject>()) return true;
        return false;
    };
    physics->circlecastAll(probe, kProbeRadius, {0, 0}, 0, groundLayer_, hits_);
    if (!hits_.empty()) return anyGround();
    physics->circlecastAll(probe, kProbeRadius, {0, 0}, 0, platformLayer_, hits_);
    return anyGround();
}

void StandFallingSpikedObject::breakApart() {
    if (destroyFX)
        if (SpawnSystemHelper* pool = SpawnSystemHelper::instance) pool->GetNextObject(destroyFX, entity().position().xy());
    SoundManager::PlaySfx(soundDestroy);
    isMoving = false;  // ends the fall's Routine
    show(false);
}

void StandFallingSpikedObject::RespawnPos() {
    stopAllRoutines();
    cancelInvoke("RespawnPos");  // back by the respawn before its own timer ran out
    entity().setPosition(oriPos);
    layWaypoints(oriPos);
    fromWaypointIndex = 0;
    percentBetweenWaypoints = 0;
    nextMoveTime = 0;
    isWorked = false;
    isMoving = false;
    if (auto* anim = entity().get<rt::Animator>()) anim->setTrigger("reset");
    show(true);
}

// A broken block is hidden rather than deactivated: a live entity still hears the respawn.
void StandFallingSpikedObject::show(bool shown) {
    if (shown == !broken_) return;
    broken_ = !shown;
    if (shown) {
        for (rt::Behaviour* b : hiddenParts_) b->setEnabled(true);
        for (rt::Entity* child : hiddenChildren_) child->setActive(true);
        hiddenParts_.clear();
        hiddenChildren_.clear();
        return;
    }
    for (const auto& b : entity().behaviours())
        if (b->enabled() && (b->as<rt::Collider>() || b->as<rt::SpriteRenderer>())) {
            b->setEnabled(false);
            hiddenParts_.push_back(b.get());
        }
    for (rt::Entity* child : entity().children())
        if (child->activeSelf()) {
            child->setActive(false);
            hiddenChildren_.push_back(child);
        }
}
