/*
 * Runs one collapse at a time: `isWorking` is set before the Routine starts and cleared in
 * RespawnPos, so contacts in between do nothing. The Routine shakes, waits, then hands the plank
 * to physics; RespawnPos undoes those changes, using the position kept at start.
 */
#include "level/collapse/Bridge.h"

#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Rigidbody2D.h"
#include "session/SoundManager.h"

void Bridge::start() { oriPos = entity().position(); }

void Bridge::StandOnEvent(rt::Entity* /*instigator*/) { Work(); }

void Bridge::Work() {
    if (isWorking) return;
    isWorking = true;
    startRoutine(fall());
}

rt::Routine Bridge::fall() {
    SoundManager::PlaySfx(soundBridge);
    if (auto* anim = entity().get<rt::Animator>()) anim->setTrigger("Shake");
    co_await rt::seconds(delayFalling);
    if (auto* body = entity().get<rt::Rigidbody2D>()) {
        body->setBodyType(rt::RigidbodyType2D::Dynamic);
        body->wakeUp();
    }
    if (auto* box = entity().get<rt::BoxCollider2D>()) box->setEnabled(false);
    if (respawnType == RespawnType::AfterTime) invoke("RespawnPos", delayRespawn);
}

void Bridge::RespawnPos() {
    // Called during the shaking, this stops the drop still to come; the cancel keeps a queued
    // respawn from running a second time.
    stopAllRoutines();
    cancelInvoke("RespawnPos");
    entity().setPosition(oriPos);
    entity().setEulerAngles({0, 0, 0});
    if (auto* box = entity().get<rt::BoxCollider2D>()) box->setEnabled(true);
    if (auto* body = entity().get<rt::Rigidbody2D>()) {
        body->setBodyType(rt::RigidbodyType2D::Kinematic);
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
    }
    isWorking = false;
    if (auto* anim = entity().get<rt::Animator>()) anim->setTrigger("reset");
}
