#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"

namespace rt {
class AudioSource;
}

/// A looping positional sound on its entity's own audio source, which holds its loop and placement.
class Sound3DObject final : public rt::Behaviour {
public:
    const rt::AudioClip* loop3DSound = nullptr;
    rt::AudioSource* ascr = nullptr;  ///< the entity's source, found on the first frame

    void start() override;
};
