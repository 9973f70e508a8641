/*
 * Drives an entity out to an end point and back, then deactivates it. awake records both turning
 * points and starts a silent motor; onEnable resets the trip, and lateUpdate moves the entity and
 * checks for arrival. The sign of speed and isMovingBack change together at the turn, where the
 * motor stops.
 */
#include "enemies/flying/SimpleChasePlayer.h"

#include <cmath>

#include "runtime/audio/AudioSource.h"
#include "runtime/core/Entity.h"
#include "runtime/render/Drawable.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/MMFade.h"

namespace {
constexpr float kArrived = 0.5f;        // units from a turning point
constexpr float kFadeIn = 0.2f;         // seconds
constexpr float kMotorVolume = 0.8f;
}  // namespace

void SimpleChasePlayer::awake() {
    originalPos = entity().position();
    // Copied once, so the goal stays put even if the end point's entity moves later.
    if (endPoint) endPos = endPoint->position();
    EngineAudio = &entity().add<rt::AudioSource>();
    EngineAudio->clip = sound;
    EngineAudio->loop = true;
    EngineAudio->volume = 0;
    EngineAudio->play();
}

// Every time it is switched on it sets out afresh from where it waits.
void SimpleChasePlayer::onEnable() {
    isMovingBack = false;
    // The last trip left speed negative; this makes it head outwards again.
    speed = std::fabs(speed);
    if (EngineAudio && !EngineAudio->isPlaying()) EngineAudio->play();
    if (!GameManager::sessionPlaying()) return;
    if (auto* picture = image ? image->get<rt::Drawable>() : nullptr) startRoutine(MMFade::FadeSprite(picture, kFadeIn, rt::Color::white()));
    SoundManager::PlaySfx(soundShowUp);
}

void SimpleChasePlayer::lateUpdate() {
    // Held still (outside play, or a paused game), its motor is quiet.
    if (!GameManager::sessionPlaying() || time().deltaTime == 0) {
        if (EngineAudio) EngineAudio->volume = 0;
        return;
    }
    const rt::Vec2 ahead = entity().localToWorld().applyVector({1, 0}).normalized();
    entity().translate(rt::Vec3(ahead * (speed * time().deltaTime), 0));
    if (EngineAudio) EngineAudio->volume = kMotorVolume;
    const float x = entity().position().x;
    // The window is 1 unit wide in all, so one frame's step must stay below that: 10 units/s at 60
    // frames per second is about 0.17.
    if (!isMovingBack && endPoint && std::fabs(x - endPos.x) < kArrived) turnBack();
    else if (isMovingBack && std::fabs(x - originalPos.x) < kArrived) entity().setActive(false);
}

void SimpleChasePlayer::turnBack() {
    speed = -speed;
    isMovingBack = true;
    if (EngineAudio) EngineAudio->stop();
}
