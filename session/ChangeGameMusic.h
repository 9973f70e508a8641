#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"

/// A zone that changes the level music the first time the character enters it.
class ChangeGameMusic final : public rt::Behaviour {
public:
    const rt::AudioClip* gameMusic = nullptr;
    bool isWorked = false;  ///< already changed the music

    void onTriggerEnter(rt::Collider& other) override;
};
