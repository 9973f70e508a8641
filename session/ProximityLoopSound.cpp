/*
 * Starts a silent looping source once, then lets a routine ask audible() again and again and
 * switch only the volume. The clip therefore runs on unheard and does not begin anew when the
 * sound returns.
 */
#include "session/ProximityLoopSound.h"

#include "runtime/audio/AudioSource.h"
#include "runtime/core/Entity.h"
#include "session/GameManager.h"

namespace {
constexpr float checkSeconds = 0.1f;
}

void ProximityLoopSound::start() {
    soundScr = &entity().add<rt::AudioSource>();
    soundScr->playOnAwake = false;
    soundScr->clip = movingSound;
    soundScr->pitch = 1;
    soundScr->loop = true;
    soundScr->volume = 0;
    soundScr->play();
    startRoutine(checkLoop());
}

rt::Routine ProximityLoopSound::checkLoop() {
    for (;;) {
        const rt::Entity* character = GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr;
        soundScr->volume = audible(character) ? volume : 0.0f;
        co_await rt::seconds(checkSeconds);
    }
}
