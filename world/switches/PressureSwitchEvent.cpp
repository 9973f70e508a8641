/*
 * Turns a stand-on call into a routine that holds `state` true until the release. Both changes go
 * through one setter, which also tells the animator, messages the receiver and plays the sound.
 * The per-frame update only reads `state` and moves a fraction between two positions fixed at the
 * start, so a release halfway reverses from where the slide has got to.
 */
#include "world/switches/PressureSwitchEvent.h"

#include <algorithm>

#include "player/Player.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "session/SoundManager.h"
#include "world/switches/SwitchHelpers.h"

void PressureSwitchEvent::start() {
    rt::Entity* moved = target.get();
    if (!moved) return;
    const rt::Vec3 at = moved->position();
    targetA = at + rt::Vec3(localActive, 0);
    targetD = at + rt::Vec3(localDisactive, 0);
    moved->setPosition(targetD);
}

void PressureSwitchEvent::update() {
    rt::Entity* moved = target.get();
    if (!moveTarget || !moved) return;
    // `movePercent` is a fraction, so the distance doesn't matter: at the defaults a full press
    // takes 1 s and a full release a third of one.
    const float step = (state ? moveSpeedA : -moveSpeedD) * time().deltaTime;
    movePercent = std::clamp(movePercent + step, 0.0f, 1.0f);
    movingTarget = movePercent > 0 && movePercent < 1;
    moved->setPosition(rt::Vec3::lerp(targetD, targetA, movePercent));
}

void PressureSwitchEvent::StandOnEvent(rt::Entity* instigator) {
    // Once pressed, further calls start no second routine.
    if (state || !instigator) return;
    startRoutine(press(instigator->ref()));
}

rt::Routine PressureSwitchEvent::press(rt::EntityRef instigator) {
    setState(true);
    Player* player = playerOf(instigator.get());
    if (!player) co_return;  // a crate or a falling block holds it down for good
    while (instigator && player->isGrounded()) co_await rt::nextFrame();
    setState(false);
}

void PressureSwitchEvent::setState(bool pressed) {
    state = pressed;
    if (rt::Animator* animator = animatorOf(anim, entity())) animator->setBool("state", pressed);
    if (rt::Entity* receiver = targetObject.get())
        receiver->sendMessage(pressed ? eventOnMessage : eventOffMessage);
    else
        rt::Log::warning("NEED SET TARGET TO THIS: " + entity().name());
    SoundManager::PlaySfx(pressed ? soundOn : soundOff);
}
