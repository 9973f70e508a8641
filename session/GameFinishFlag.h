#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"

/// The finish flag: the character touching its trigger completes the level, once.
class GameFinishFlag final : public rt::Behaviour {
public:
    const rt::AudioClip* sound = nullptr;  ///< played when the flag is reached

    void onTriggerEnter(rt::Collider& other) override;
};
