#pragma once
#include "level/WaypointTravel.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Routine.h"

namespace rt {
class AudioClip;
}

/// Moves its entity along waypoint offsets like a platform, carrying nobody: to the end and back
/// once (or for ever with `loop`, or round when cyclic), optionally held until Play.
class SimplePathedMoving final : public rt::Behaviour, public WaypointTravel {
public:
    SimplePathedMoving();

    bool use = true;                ///< false removes it at start
    bool manualControl = false;     ///< hold it until Play
    float delayOnStart = 0;         ///< game seconds before it sets off
    const rt::AudioClip* soundWhenMoveNextTarget = nullptr;  ///< at each arrival, near the character
    float playSoundWhenPlayerInRange = 8;  ///< world units
    bool loop = false;              ///< travel to and fro for ever instead of once

    // Run-time state.
    bool _manualControl = false;    ///< held until Play
    bool isPlaying = false;

    void start() override;
    void lateUpdate() override;

    /// Sets the delay, speed, offsets and looping before it sets off.
    void Init(float _delay, float _speed, std::vector<rt::Vec3> _localWaypoints, bool _loop);
    /// Releases a manually controlled mover.
    void Play();

private:
    rt::Routine setOff();
    void arrive();
    bool playerInRange() const;
};
