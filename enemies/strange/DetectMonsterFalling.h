#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// A trigger that lets a hanging monster drop when the character walks into it.
class DetectMonsterFalling final : public rt::Behaviour {
public:
    // Configured.
    rt::EntityRef monsterIV;                     ///< the entity whose rigid body is let go
    const rt::AudioClip* soundShowUp = nullptr;

    void onTriggerEnter(rt::Collider& other) override;
};
