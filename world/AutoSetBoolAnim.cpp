/*
 * One endless routine shows the starting state, waits, then keeps flipping the bool and passing it
 * to the animator.
 */
#include "world/AutoSetBoolAnim.h"

#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"

void AutoSetBoolAnim::start() {
    if (!anim) anim = entity().ref();
    startRoutine(flipForever());
}

rt::Routine AutoSetBoolAnim::flipForever() {
    state = stateOnStart;
    show();
    co_await rt::seconds(delayOnStart);
    for (;;) {
        // This wait comes on top of delayOnStart: with the defaults the first flip is at 1 + 2 = 3
        // seconds, the next at 5.
        co_await rt::seconds(rate);
        state = !state;
        show();
        // Distance decides only about the sound; the flip has already happened. Without a game
        // manager or a player it stays silent.
        if (playerInRange()) SoundManager::PlaySfx(state ? soundOpen : soundClose);
    }
}

void AutoSetBoolAnim::show() {
    if (rt::Animator* animator = anim ? anim->get<rt::Animator>() : nullptr) animator->setBool(boolName, state);
}

bool AutoSetBoolAnim::playerInRange() const {
    const rt::Entity* player = GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr;
    return player && rt::Vec2::distance(player->position().xy(), entity().position().xy()) < playSoundPlayerInRange;
}
