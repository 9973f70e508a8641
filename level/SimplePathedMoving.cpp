/*
 * Moves its entity along a path once a start routine has let it go. setOff waits out the manual
 * hold and the delay, lays the path and sets isPlaying, until which lateUpdate does nothing. Init
 * therefore has to come before that routine reads the values.
 */
#include "level/SimplePathedMoving.h"

#include <utility>

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"

namespace {
constexpr float kManualPoll = 0.1f;  // seconds between looks at the manual hold
}  // namespace

SimplePathedMoving::SimplePathedMoving() {
    speed = 1;
    waitTime = 0.5f;
}

void SimplePathedMoving::start() { startRoutine(setOff()); }

rt::Routine SimplePathedMoving::setOff() {
    if (!use) {
        world().destroy(*this);
        co_return;
    }
    // Play clears this working copy, not the setting, so a Play before start is overwritten here.
    // The loop below notices a release up to 0.1 s late.
    _manualControl = manualControl;
    while (_manualControl) co_await rt::seconds(kManualPoll);
    if (delayOnStart > 0) co_await rt::seconds(delayOnStart);
    if (localWaypoints.size() < 2) co_return;
    isPlaying = true;
    // Laid only after the waiting, so the path begins where the entity is by then.
    layWaypoints(entity().position());
}

void SimplePathedMoving::lateUpdate() {
    if (!isPlaying) return;
    const Progress step = travel(time(), entity().position());
    if (step.arrived) arrive();
    if (step.atEnd && !cyclic) {
        reverseWaypoints();
        // Only the behaviour is destroyed here. A cyclic path never gets this far, whatever loop
        // says.
        if (!loop) {
            isPlaying = false;  // this frame's move lands it on the last waypoint
            world().destroy(*this);
        }
    }
    // Along its own axes, as an enemy facing left carries its path mirrored.
    const rt::Vec2 right = entity().right(), up = entity().up();
    entity().translate(rt::Vec3(right * step.displacement.x + up * step.displacement.y, 0));
}

void SimplePathedMoving::arrive() {
    if (playerInRange()) SoundManager::PlaySfx(soundWhenMoveNextTarget);
}

bool SimplePathedMoving::playerInRange() const {
    // With no game manager or character the arrival is silent.
    const rt::Entity* player = GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr;
    return player && rt::Vec2::distance(player->position().xy(), entity().position().xy()) < playSoundWhenPlayerInRange;
}

void SimplePathedMoving::Init(float _delay, float _speed, std::vector<rt::Vec3> _localWaypoints, bool _loop) {
    delayOnStart = _delay;
    speed = _speed;
    localWaypoints = std::move(_localWaypoints);
    loop = _loop;
}

void SimplePathedMoving::Play() { _manualControl = false; }
