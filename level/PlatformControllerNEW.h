#pragma once
#include "level/PassengerPlatform.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Routine.h"
#include "session/IListener.h"

namespace rt {
class AudioClip;
}

/// The moving platform of the levels: after `delayStart` and a first wait it travels the waypoints
/// that `Paths` lays out (ping-pong, round when cyclic, or once), waits at each, can face its way,
/// ride only while carrying someone, or follow a target; a switch or a direct call stops and
/// releases it. It moves after everything else in the frame, so riders go with it exactly.
class PlatformControllerNEW final : public PassengerPlatform, public IListener {
public:
    PlatformControllerNEW();

    bool moveWhenPlayer = false;     ///< advance only in frames with a passenger
    bool autoMove = true;            ///< false keeps it still for good
    bool isLoop = true;              ///< false: travel the waypoints once and stay at the last
    bool lookAtNextPoint = false;    ///< turn to face the way it travels
    float lookAtOffset = 0;          ///< degrees added to the facing
    float speedLook = 1;             ///< share of the turn made per frame, 0..1
    bool isReverseMoving = false;    ///< faces backwards; flips at each reversal
    rt::EntityRef followTarget;      ///< when set, follows this instead of its waypoints
    float delayStart = 0;            ///< game seconds before Play
    rt::EntityRef Paths;             ///< holder whose bare active children are the waypoints
    const rt::AudioClip* soundEndPoint = nullptr;  ///< played at each reversal
    rt::EntityRef ASource;           ///< the entity whose AudioSource plays soundEndPoint
    bool drawLine = false;           ///< lay the path line through the waypoints at start
    float lineWidth = 0.2f;          ///< world units
    rt::EntityRef lineMat;           ///< the entity whose LineRenderer draws the path (its look)
    float offsetLineZ = -1;          ///< depth of the line from the waypoints

    // Run-time state.
    float oldPercent = 0;
    bool isStop = true;              ///< holds its place on the segment
    bool isManualControl = false;    ///< a switch drives it: Play does not release it
    bool isStanding = false;         ///< a passenger was found this frame
    bool lookTempStop = false;       ///< no turning just after a reversal
    bool isFinishedWays = false;     ///< a one-way path was completed
    bool allowMoving = true;

    void onEnable() override;
    void start() override;

    /// Runs `delayStart` seconds after start: releases the platform unless a switch drives it.
    void Play();
    /// Runs 0.1 s after each reversal.
    void AllowLookAgain();
    void IOnStopMovingOn() override;
    void IOnStopMovingOff() override;

    /// This frame's displacement (world units), advancing along the path.
    rt::Vec3 CalculatePlatformMovement();
    /// Turns towards the current segment's direction.
    void Look();

private:
    rt::Routine ride();
    void rideOneFrame();
    void gatherWaypoints();
    void reachEnd();
    void layPathLine();

    rt::RoutineId riding_;
    bool startedUp_ = false;
};
