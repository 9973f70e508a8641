#pragma once
#include "session/ProximityLoopSound.h"

/// A sound heard while its entity moves within playDistancePlayer of the character (in x, y).
class PlaySoundWhenObjMovingHelper final : public ProximityLoopSound {
public:
    rt::Vec3 lastPos;  ///< position at the last check

    void start() override;

protected:
    bool audible(const rt::Entity* character) override;
};
