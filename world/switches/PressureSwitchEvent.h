#pragma once
#include <string>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "session/IStandOnEvent.h"

/// A plate pressed by what stands on it. Pressed, it sends `eventOnMessage` to `targetObject` and
/// (with `moveTarget`) slides `target` to its pressed position; the character keeps it pressed until it
/// leaves the ground, anything else for good.
class PressureSwitchEvent final : public rt::Behaviour, public IStandOnEvent {
public:
    using Clip = const rt::AudioClip*;

    // Configured.
    bool moveTarget = false;
    rt::EntityRef target;               ///< what the switch slides
    rt::Vec2 localActive;               ///< pressed position, from where `target` starts
    rt::Vec2 localDisactive{1, 1};      ///< released position, likewise
    float moveSpeedA = 1;               ///< fraction of the way per second while pressed
    float moveSpeedD = 3;               ///< while released
    rt::EntityRef targetObject;         ///< receives the messages
    std::string eventOnMessage = "On";
    std::string eventOffMessage = "Off";
    Clip soundOn = nullptr;
    Clip soundOff = nullptr;
    rt::EntityRef anim;                 ///< its animator (bool "state"); its own when not set

    // Run-time state.
    rt::Vec3 targetA, targetD;          ///< pressed and released positions of `target`
    bool movingTarget = false;
    float movePercent = 0;              ///< 0 released, 1 pressed
    bool state = false;                 ///< pressed

    void StandOnEvent(rt::Entity* instigator) override;

    void start() override;
    void update() override;

private:
    rt::Routine press(rt::EntityRef instigator);
    void setState(bool pressed);
};
