#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"

namespace rt {
class AudioSource;
}

/// A vehicle or monster that, once switched on while the level plays, shows up and drives along
/// its own x axis to its end point and back with its motor roaring, then puts itself away until it
/// is switched on again.
class SimpleChasePlayer final : public rt::Behaviour {
public:
    // Configured.
    float speed = 10;                             ///< units/s along its x axis
    const rt::AudioClip* soundShowUp = nullptr;
    rt::EntityRef image;                          ///< the picture faded in as it shows up
    rt::EntityRef endPoint;                       ///< where it turns back; none: it drives on
    const rt::AudioClip* sound = nullptr;         ///< the motor, looped

    // Run-time state.
    rt::Vec3 originalPos;
    rt::Vec3 endPos;
    rt::AudioSource* EngineAudio = nullptr;
    bool isMovingBack = false;

    void awake() override;
    void onEnable() override;
    void lateUpdate() override;

private:
    void turnBack();
};
