#pragma once
#include "session/ProximityLoopSound.h"

/// A sound heard while the character is within playDistancePlayer of its entity (full 3D distance).
class PlaySoundWhenPlayerInRange final : public ProximityLoopSound {
protected:
    bool audible(const rt::Entity* character) override;
};
