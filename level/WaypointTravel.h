#pragma once
#include <vector>

#include "runtime/core/Vector.h"

namespace rt {
struct Time;
}

/// Travel along a list of world points, segment by segment, with a wait at each arrival and an
/// eased pace within each segment. Platforms and pathed movers share it; each decides what happens
/// at the end of the path.
class WaypointTravel {
public:
    /// What one frame of travel did.
    struct Progress {
        rt::Vec3 displacement;  ///< from the current position to the new one (world units)
        bool arrived = false;   ///< a waypoint was reached in this frame
        bool atEnd = false;     ///< ... and it is the last one (the path's end unless it wraps)
    };

    std::vector<rt::Vec3> localWaypoints;   ///< offsets from the start position
    float speed = 0;                        ///< units per second along each segment
    bool cyclic = false;                    ///< after the last waypoint go straight on to the first
    float waitTime = 0;                     ///< game seconds at every waypoint
    float easeAmount = 0;                   ///< easing exponent of each segment (0 = linear)

    // Run-time state.
    std::vector<rt::Vec3> globalWaypoints;  ///< world points, laid at start
    int fromWaypointIndex = 0;
    int toWaypointIndex = 0;
    float percentBetweenWaypoints = 0;      ///< 0..1 along the current segment
    float nextMoveTime = 0;                 ///< game time before which it stands

    /// Lays the waypoints: each offset plus `origin`.
    void layWaypoints(rt::Vec3 origin);
    /// One frame's travel from `position` (ignored before `nextMoveTime`). Needs two waypoints.
    Progress travel(const rt::Time& time, rt::Vec3 position);
    /// Turns back at the end of the path: the waypoints in reverse order, from the first.
    void reverseWaypoints();
    /// The eased fraction of a segment for the linear fraction x in 0..1.
    float Ease(float x) const;
};
