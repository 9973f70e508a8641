#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "session/SoundManager.h"

/// The dart thrown at a skill button: shown, it plays `startSound`; its animation calls Hit() as it
/// lands (the hit's sound and spark, a small shake of the camera), and `callFunctionDelay` seconds
/// later it goes, which frees the scene's DartButtonManager and runs the waiting actions. Put away
/// before it lands (a level ending), it frees the manager all the same.
class DartChooseUiFx final : public rt::Behaviour {
public:
    float callFunctionDelay = 0.15f;  ///< game seconds from the hit to the actions
    rt::EntityRef hitFX;              ///< the spark shown where it lands (shown anew per hit)
    SoundManager::Clip startSound = nullptr;
    SoundManager::Clip hitSound = nullptr;
    bool shakeCamera = true;          ///< kept for the data; every hit shakes the camera

    /// The animation's key frame as the dart lands.
    void Hit();

    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    float goesAt_ = -1;  // game time it goes after a hit; a due time, so a throw allocates no Routine
};
