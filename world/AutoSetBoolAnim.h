#pragma once
#include <string>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// Flips an animation bool back and forth for ever (doors, spikes), with a sound when the player
/// is near enough to hear it.
class AutoSetBoolAnim final : public rt::Behaviour {
public:
    using Clip = const rt::AudioClip*;

    rt::EntityRef anim;                  ///< entity of the animator; its own when not set
    std::string boolName = "open";
    bool stateOnStart = true;
    float delayOnStart = 1;              ///< game seconds before the first flip's wait begins
    float rate = 2;                      ///< game seconds between flips
    Clip soundOpen = nullptr;
    Clip soundClose = nullptr;
    float playSoundPlayerInRange = 10;   ///< world units
    bool state = false;

    void start() override;

private:
    rt::Routine flipForever();
    void show();
    bool playerInRange() const;
};
