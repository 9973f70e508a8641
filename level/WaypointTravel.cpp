#include "level/WaypointTravel.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Time.h"

void WaypointTravel::layWaypoints(rt::Vec3 origin) {
    globalWaypoints.resize(localWaypoints.size());
    for (size_t i = 0; i < localWaypoints.size(); ++i) globalWaypoints[i] = localWaypoints[i] + origin;
}

WaypointTravel::Progress WaypointTravel::travel(const rt::Time& time, rt::Vec3 position) {
    Progress step;
    const int count = static_cast<int>(globalWaypoints.size());
    // A frame of no game time (paused) moves nothing: not even rounding creeps in.
    if (count < 2 || time.deltaTime <= 0 || time.time < nextMoveTime) return step;
    fromWaypointIndex %= count;
    toWaypointIndex = (fromWaypointIndex + 1) % count;
    const rt::Vec3 from = globalWaypoints[static_cast<size_t>(fromWaypointIndex)];
    const rt::Vec3 to = globalWaypoints[static_cast<size_t>(toWaypointIndex)];

    // Two waypoints on one spot make a segment of no length: it is done at once (never 0 / 0).
    const float distance = rt::Vec3::distance(from, to);
    percentBetweenWaypoints += distance > 0 ? time.deltaTime * speed / distance : 1.0f;
    percentBetweenWaypoints = std::clamp(percentBetweenWaypoints, 0.0f, 1.0f);
    const rt::Vec3 next = from + (to - from) * std::clamp(Ease(percentBetweenWaypoints), 0.0f, 1.0f);

    if (percentBetweenWaypoints >= 1) {
        percentBetweenWaypoints = 0;
        ++fromWaypointIndex;
        step.arrived = true;
        step.atEnd = fromWaypointIndex >= count - 1;
        nextMoveTime = time.time + waitTime;
    }
    step.displacement = next - position;
    return step;
}

void WaypointTravel::reverseWaypoints() {
    fromWaypointIndex = 0;
    std::reverse(globalWaypoints.begin(), globalWaypoints.end());
}

float WaypointTravel::Ease(float x) const {
    // Below zero the curve turns inside out (a jump to the far end, then back): linear instead.
    const float a = std::max(easeAmount, 0.0f) + 1;
    const float rising = std::pow(x, a);
    return rising / (rising + std::pow(1 - x, a));
}
