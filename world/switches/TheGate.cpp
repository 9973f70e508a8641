/*
 * Opens a gate through one routine: it looks for the character in a circle, shows the button, asks
 * OpenGate for the go-ahead, waits, then raises the gate a little each frame. OpenGate settles the
 * lock and spends the session's key. After a refusal the routine waits for the character to leave
 * the circle, so the locked sound and message come once per visit rather than at every look.
 */
#include "world/switches/TheGate.h"

#include <string>

#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"
#include "runtime/render/SpriteRenderer.h"
#include "session/GameManager.h"
#include "session/IKeySource.h"
#include "session/SoundManager.h"
#include "world/FloatingTextManager.h"
#include "world/switches/SwitchHelpers.h"

namespace {

constexpr float kLookRate = 0.1f;     // seconds between looks for the character
constexpr float kOpenDelay = 1;       // seconds from the go-ahead to the rise
constexpr float kArrived = 0.01f;     // units from the open position that count as open

}  // namespace

// Sets `broken_` and the starting position, which the other callbacks and the rise rely on, so it
// has to run before them.
void TheGate::awake() {
    broken_ = !gate;
    if (broken_) {
        logMisconfigured(entity(), "TheGate", "no gate to move (TheGate.gate is not set)");
        return;
    }
    oriGatePos = gate->position();
}

void TheGate::start() {
    showStatus();
    showButton(false);
    if (!broken_) checkKeyExists();
}

// Stops the earlier routine first, so that two never move the gate together. A gate enabled again
// watches from the beginning.
void TheGate::onEnable() {
    stopAllRoutines();
    if (!broken_) startRoutine(watch());
}

rt::Routine TheGate::watch() {
    co_await rt::seconds(kLookRate);
    for (;;) {
        while (!playerAtGate()) co_await rt::seconds(kLookRate);
        showButton(true);
        if (OpenGate()) break;
        while (playerAtGate()) co_await rt::seconds(kLookRate);
        showButton(false);
    }
    showButton(false);
    co_await rt::seconds(kOpenDelay);
    co_await rise();
}

rt::Routine TheGate::rise() {
    isOpening = true;
    SoundManager::PlaySfx(soundOpen);
    // Measured from the stored start, not from where the gate is now, so a repeated rise ends at
    // the same height. From y 2 with the defaults it opens at y 5, in about 1.5 s.
    const rt::Vec2 open = oriGatePos.xy() + rt::Vec2{0, moveY};
    // The gate is fetched again after each frame's wait, since it may go meanwhile; the rise then
    // just ends.
    for (rt::Entity* g = gate.get(); g; g = gate.get()) {
        const rt::Vec2 at = rt::Vec2::moveTowards(g->position().xy(), open, speed * time().deltaTime);
        g->setPosition(rt::Vec3(at, 0));
        if (rt::Vec2::distance(at, open) < kArrived) break;
        co_await rt::nextFrame();
    }
    showButton(false);
}

bool TheGate::OpenGate() {
    if (!isLocked) return true;
    GameManager* session = GameManager::Instance;
    const rt::Vec2 here = entity().position().xy();
    if (!session || !session->isHasKey()) {
        SoundManager::PlaySfx(soundLocked);
        if (FloatingTextManager::Instance) FloatingTextManager::Instance->ShowText(lockMessage, here);
        return false;
    }
    // The key is spent here, and clearing `isLocked` makes later calls return true without asking
    // for another.
    session->isHasKey(false);
    isLocked = false;
    showStatus();
    SoundManager::PlaySfx(soundUnlock);
    if (FloatingTextManager::Instance) FloatingTextManager::Instance->ShowText(unlockMessage, here);
    return true;
}

bool TheGate::playerAtGate() const {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics || !GameManager::Instance) return false;
    return physics->overlapCircle(entity().position().xy(), checkingRadius, GameManager::Instance->playerLayer);
}

void TheGate::showButton(bool shown) const {
    if (rt::Entity* button = buttonTrigger.get()) button->setActive(shown);
}

void TheGate::showStatus() const {
    rt::Entity* sign = statusDoorSr.get();
    if (auto* renderer = sign ? sign->get<rt::SpriteRenderer>() : nullptr) renderer->sprite = isLocked ? lockedSprite : openImage;
}

// Only reports: a key already held, or one source that gives a key, is enough to keep quiet.
void TheGate::checkKeyExists() const {
    if (!isLocked || (GameManager::Instance && GameManager::Instance->isHasKey())) return;
    std::vector<IKeySource*> sources;
    world().findObjectsOfType(sources, true);
    for (const IKeySource* source : sources)
        if (source->givesKey()) return;
    rt::Log::error("TheGate \"" + entity().name() + "\": locked, but nothing in the level gives a key; it never opens");
}
