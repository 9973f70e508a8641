#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Vector.h"

namespace rt {
class AudioSource;
class Entity;
}

/// A looping sound on its own source that is heard only while audible() says so, checked every
/// 0.1 game seconds. It sets its source's volume directly, so the effects switch does not touch it.
class ProximityLoopSound : public rt::Behaviour {
public:
    float volume = 0.6f;
    const rt::AudioClip* movingSound = nullptr;
    float playDistancePlayer = 6;  ///< world units
    rt::AudioSource* soundScr = nullptr;  ///< made on the first frame

    void start() override;

protected:
    /// Whether the sound is heard now; `character` is the level's character, null when there is none.
    virtual bool audible(const rt::Entity* character) = 0;

private:
    rt::Routine checkLoop();
};
