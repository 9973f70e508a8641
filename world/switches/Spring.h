#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "session/IStandOnEvent.h"

/// A pad that throws the character standing on it upwards, giving back its air jumps.
class Spring final : public rt::Behaviour, public IStandOnEvent {
public:
    float pushUp = 0;                   ///< upward speed given, units per second
    const rt::AudioClip* soundEffect = nullptr;
    float centerOffset = 0.2f;
    float soundEffectVolume = 0.5f;
    rt::EntityRef anim;                 ///< its animator (trigger "push"); its own when not set

    /// Only the character is thrown: a crate resting on the pad must not fling it from afar.
    void StandOnEvent(rt::Entity* instigator) override;
    /// Throws the character up at `pushUp`, keeping its horizontal speed.
    void Push();
};
