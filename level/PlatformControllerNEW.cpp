/*
 * Moves the platform from a routine that wakes at the end of each frame. start gathers and lays
 * the path, schedules Play and starts the routine; each frame then works out a displacement, looks
 * for passengers, and either applies the step or holds the platform. isStop is the shared gate:
 * Play and IOnStopMovingOff open it, IOnStopMovingOn closes it, and a switch may write it
 * directly. At the end of a looping, non-cyclic path the waypoints are reversed and turning pauses
 * briefly.
 */
#include "level/PlatformControllerNEW.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/AudioSource.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/render/LineRenderer.h"

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kLookPause = 0.1f;  // seconds without turning after a reversal
}  // namespace

PlatformControllerNEW::PlatformControllerNEW() {
    speed = 3;
    waitTime = 1;
}

void PlatformControllerNEW::onEnable() {
    // A platform switched off and on again (or its entity) rides on from where it is.
    if (!startedUp_) return;
    // An off and on within one frame can leave the old routine waiting; two of them would move the
    // platform twice a frame.
    stopRoutine(riding_);
    riding_ = startRoutine(ride());
}

void PlatformControllerNEW::start() {
    PassengerPlatform::start();
    allowMoving = autoMove;
    // This may replace localWaypoints, so it has to come before the path is laid.
    gatherWaypoints();
    if (followTarget) {
        layWaypoints(entity().position());
    } else if (!layPath()) {
        // Returning before startedUp_ is set means that enabling it again starts no ride without a
        // path.
        setEnabled(false);
        return;
    }
    layPathLine();
    invoke("Play", delayStart);
    startedUp_ = true;
    riding_ = startRoutine(ride());
}

void PlatformControllerNEW::gatherWaypoints() {
    rt::Entity* holder = Paths.get();
    if (!holder) return;
    // Waypoints are bare markers (a polyline's points); children that draw or act are parts.
    std::vector<rt::Vec3> points;
    // Points become offsets from the holder, so the path can start wherever the platform stands: a
    // holder at (10, 0) with a child at (13, 2) gives (3, 2).
    const rt::Vec3 origin = holder->position();
    for (const rt::Entity* child : holder->children())
        if (child->activeSelf() && child->behaviours().empty()) points.push_back(child->position() - origin);
    // With fewer than two markers the configured localWaypoints stay in force.
    if (points.size() > 1) localWaypoints = std::move(points);
}

void PlatformControllerNEW::layPathLine() {
    if (!drawLine || followTarget || !lineMat) return;
    auto* line = lineMat->get<rt::LineRenderer>();
    if (!line) return;
    line->useWorldSpace = true;
    line->width = lineWidth;
    line->points = globalWaypoints;
    for (rt::Vec3& p : line->points) p.z += offsetLineZ;
}

rt::Routine PlatformControllerNEW::ride() {
    // After every late step: riders have made their own moves, and go with the platform after it.
    while (enabled()) {
        co_await rt::endOfFrame();
        // It may have been disabled while it waited.
        if (enabled()) rideOneFrame();
    }
}

void PlatformControllerNEW::rideOneFrame() {
    if (!allowMoving) return;
    UpdateRaycastOrigins();
    oldPercent = percentBetweenWaypoints;
    const rt::Vec3 velocity = CalculatePlatformMovement();
    // Any recorded passenger counts, so one pushed from the side also lets a moveWhenPlayer
    // platform advance.
    isStanding = CalculatePassengerMovement(velocity);
    // The step was worked out before it was known whether it may be taken. Within a segment, a
    // held frame that went from 0.40 to 0.42 goes back to 0.40.
    if (isStop || (moveWhenPlayer && !isStanding)) percentBetweenWaypoints = oldPercent;
    else moveWithPassengers(velocity);
    if (lookAtNextPoint) Look();
}

rt::Vec3 PlatformControllerNEW::CalculatePlatformMovement() {
    if (rt::Entity* target = followTarget.get()) {
        rt::Vec3 d = target->position() - entity().position();
        // Following closes the whole distance in one frame but keeps the platform's own depth.
        d.z = 0;
        return d;
    }
    const Progress step = travel(time(), entity().position());
    if (step.atEnd) reachEnd();
    return step.displacement;
}

void PlatformControllerNEW::reachEnd() {
    if (!isLoop) {
        isFinishedWays = true;
        setEnabled(false);  // this frame's move still lands it on the last waypoint
        return;
    }
    if (cyclic) return;  // the next segment wraps to the first waypoint
    if (rt::Entity* source = ASource.get())
        if (auto* audio = source->get<rt::AudioSource>()) audio->playOneShot(soundEndPoint, 1);
    reverseWaypoints();
    lookTempStop = true;
    isReverseMoving = !isReverseMoving;
    invoke("AllowLookAgain", kLookPause);
}

void PlatformControllerNEW::Look() {
    const int count = static_cast<int>(globalWaypoints.size());
    if (lookTempStop || fromWaypointIndex >= count || toWaypointIndex >= count) return;
    const rt::Vec3 from = globalWaypoints[static_cast<size_t>(fromWaypointIndex)];
    const rt::Vec3 to = globalWaypoints[static_cast<size_t>(toWaypointIndex)];
    const rt::Vec2 d = (to - from).xy();
    // Coinciding waypoints give no direction to normalise.
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    const rt::Vec2 dir = d.normalized();
    const float angle = std::atan2(dir.y, dir.x) * kRadToDeg;
    const rt::Vec3 euler = entity().eulerAngles();
    // fmod keeps the sign, so -30 stays negative and the next line turns it into 330.
    float z = std::fmod(euler.z, 360.0f);
    if (z < 0) z += 360;
    z += (angle - z) * std::clamp(speedLook, 0.0f, 1.0f);
    // Keeps the same side forward on the way back: with speedLook 1, a path to the right has angle
    // 0, its return 180, and 180 more makes 360, the same facing.
    if (isReverseMoving) z += 180;
    z += lookAtOffset;
    entity().setEulerAngles({euler.x, euler.y, z});
}

void PlatformControllerNEW::Play() {
    if (isManualControl) return;
    isStop = false;
    // The first wait counts from the release: released at 2 s with waitTime 1, it may move from 3
    // s.
    nextMoveTime = time().time + waitTime;
}

void PlatformControllerNEW::AllowLookAgain() { lookTempStop = false; }

void PlatformControllerNEW::IOnStopMovingOn() { isStop = true; }

void PlatformControllerNEW::IOnStopMovingOff() { isStop = false; }
