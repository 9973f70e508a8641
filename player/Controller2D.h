#pragma once
#include <vector>

#include "player/RaycastController.h"
#include "runtime/core/EntityRef.h"
#include "runtime/physics/CastArea.h"
#include "runtime/physics/RaycastHit.h"

namespace rt {
class Physics;
}

/// Moves a box by a displacement per frame, stopping it at walls, floors and ceilings, walking it
/// up and down slopes and through one-way ("Through") platforms. Owners read `collisions` after
/// each Move.
class Controller2D : public RaycastController {
public:
    /// What the last move touched.
    struct CollisionInfo {
        bool above = false, below = false, left = false, right = false;
        rt::RaycastHit ClosestHit;    ///< the last hit that blocked the box
        rt::EntityRef closestEntity;  ///< ClosestHit's entity, checked before use
        bool climbingSlope = false;
        bool descendingSlope = false;
        float slopeAngle = 0;         ///< degrees
        float slopeAngleOld = 0;      ///< slopeAngle of the move before
        rt::Vec3 velocityOld;         ///< the displacement asked for at the start of the last move
        int faceDir = 1;              ///< last non-zero horizontal direction, +1 or -1
        bool fallingThroughPlatform = false;

        /// Clears the per-move flags; keeps ClosestHit, faceDir, velocityOld and the fall-through.
        void Reset();
    };

    float maxClimbAngle = 45;          ///< degrees
    float maxDescendAngle = 45;        ///< degrees
    float checkGroundAheadLength = 0.35f;
    CollisionInfo collisions;
    rt::Vec2 playerInput;              ///< the input passed with the last move
    bool HandlePhysic = true;          ///< false lets the box pass through everything

    void start() override;

    /// Moves by `velocity` (world units for this frame, not per second) with no input recorded.
    void Move(rt::Vec3 velocity, bool standingOnPlatform);
    /// Resolves and applies one frame's displacement; `standingOnPlatform` forces `below`.
    void Move(rt::Vec3 velocity, rt::Vec2 input, bool standingOnPlatform);
    /// Drops through one-way platforms for the next 0.25 game seconds.
    void JumpDown();
    void ResetFallingThroughPlatform();
    /// True when there is ground just below the front lower corner (as of the last move).
    bool isGrounedAhead(bool isFacingRight);

    void HorizontalCollisions(rt::Vec3& velocity);
    void VerticalCollisions(rt::Vec3& velocity);
    void ClimbSlope(rt::Vec3& velocity, float slopeAngle);
    void DescendSlope(rt::Vec3& velocity);

    /// How many rays the last Move cast (for benchmarks and budgets).
    int castsLastMove() const { return casts_; }

private:
    /// Every hit along the ray, nearest first, without the mover's own colliders.
    const std::vector<rt::RaycastHit>& castAll(rt::Vec2 origin, rt::Vec2 direction, float length);
    /// Gathers the colliders the move's rays can reach.
    void gatherAround(rt::Vec3 velocity);
    /// How far below the trailing corner a slope can still hold the box moving `dx` sideways.
    float descentProbeLength(float dx);
    void block(const rt::RaycastHit& hit);

    rt::Physics* physics_ = nullptr;
    rt::CastArea area_;  // the colliders around the box during a Move
    float tanAngle_ = -1, tanOfMaxDescend_ = 0;  // tan of maxDescendAngle, worked out when it changes
    std::vector<rt::RaycastHit> hits_;
    int casts_ = 0;
};
