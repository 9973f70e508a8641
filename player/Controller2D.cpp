#include "player/Controller2D.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
constexpr float kIdleProbeSkins = 5;        // a standing box still feels a wall this close
constexpr float kDownhillProbeLength = 1e4f; // "unlimited": longer than any level
constexpr const char* kOneWayTag = "Through";
constexpr size_t kReservedHits = 32;        // room for a cast's hits, so a move never allocates

/// Unsigned angle between a surface normal and world up, degrees.
float slopeAngleOf(rt::Vec2 normal) {
    const double length = std::hypot(normal.x, normal.y);
    if (length == 0) return 0;
    const double degrees = std::acos(std::clamp(normal.y / length, -1.0, 1.0)) * kRadToDeg;
    // Normals come back from the physics with float rounding; a slope built at 45° must read 45,
    // not 45.000004, or it would be one hair too steep to climb.
    return static_cast<float>(std::round(degrees * 1000.0) / 1000.0);
}

/// +1 for non-negative values, -1 otherwise.
float signOf(float v) { return v >= 0 ? 1.0f : -1.0f; }

}  // namespace

void Controller2D::CollisionInfo::Reset() {
    above = below = left = right = false;
    climbingSlope = descendingSlope = false;
    slopeAngleOld = slopeAngle;
    slopeAngle = 0;
}

void Controller2D::start() {
    RaycastController::start();
    collisions.faceDir = 1;
    hits_.reserve(kReservedHits);
}

void Controller2D::Move(rt::Vec3 velocity, bool standingOnPlatform) { Move(velocity, {}, standingOnPlatform); }

void Controller2D::Move(rt::Vec3 velocity, rt::Vec2 input, bool standingOnPlatform) {
    casts_ = 0;
    if (!UpdateRaycastOrigins()) return;
    collisions.Reset();
    collisions.velocityOld = velocity;
    playerInput = input;

    if (velocity.x != 0) collisions.faceDir = velocity.x > 0 ? 1 : -1;
    gatherAround(velocity);
    if (velocity.y < 0) DescendSlope(velocity);
    if (HandlePhysic) {
        // Always, even standing still: a wall just in front must still be felt.
        HorizontalCollisions(velocity);
        if (velocity.y != 0) VerticalCollisions(velocity);
    }
    if (collisions.left || collisions.right) velocity.x = 0;

    area_.clear();  // the box moves, and so may everything else before the next Move
    entity().translate(velocity);
    if (standingOnPlatform) collisions.below = true;
}

void Controller2D::gatherAround(rt::Vec3 velocity) {
    if (!physics_) physics_ = world().system<rt::Physics>();
    if (!physics_) return;
    // Where the rays can go: sideways in the facing direction, up or down by the step, both bent
    // by up to the horizontal step on slopes, down by the downhill probe. A ray that leaves the
    // area (a steeper climb, an unlimited probe) is cast through Physics and still finds everything.
    const float dx = std::fabs(velocity.x);
    const float descent = velocity.y < 0 ? descentProbeLength(dx) : 0;
    const float side = std::max(dx, kIdleProbeSkins * skinWidth) + skinWidth;
    const float up = std::max(velocity.y, 0.0f) + dx + skinWidth;
    const float down = std::max(-velocity.y + dx, descent < kDownhillProbeLength ? descent : 0) + skinWidth;
    const bool right = collisions.faceDir > 0;
    const rt::Bounds2D reach{{raycastOrigins.bottomLeft.x - skinWidth - (right ? 0 : side), raycastOrigins.bottomLeft.y - down},
                             {raycastOrigins.topRight.x + skinWidth + (right ? side : 0), raycastOrigins.topRight.y + up}};
    area_.gather(*physics_, reach, collisionMask, &entity());
}

float Controller2D::descentProbeLength(float dx) {
    // A slope of angle a holds the box only within tan(a) * dx (plus the skin) of its corner; one
    // more skin covers the rounding. At 90 degrees or more no length is enough.
    if (!(maxDescendAngle < 90)) return kDownhillProbeLength;
    if (maxDescendAngle != tanAngle_) {
        tanAngle_ = maxDescendAngle;
        tanOfMaxDescend_ = std::tan(std::max(maxDescendAngle, 0.0f) * kDegToRad);
    }
    return 2 * skinWidth + tanOfMaxDescend_ * dx;
}

void Controller2D::JumpDown() {
    collisions.fallingThroughPlatform = true;
    invoke("ResetFallingThroughPlatform", 0.25f);
}

void Controller2D::ResetFallingThroughPlatform() { collisions.fallingThroughPlatform = false; }

bool Controller2D::isGrounedAhead(bool isFacingRight) {
    const rt::Vec2 origin = isFacingRight ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
    return !castAll(origin, {0, -1}, checkGroundAheadLength).empty();
}

void Controller2D::HorizontalCollisions(rt::Vec3& velocity) {
    if (!horizontalCollide || horizontalRayCount <= 0) return;
    const float dir = static_cast<float>(collisions.faceDir);
    float rayLength = std::fabs(velocity.x) < skinWidth ? kIdleProbeSkins * skinWidth : std::fabs(velocity.x) + skinWidth;

    for (int i = 0; i < horizontalRayCount; ++i) {
        rt::Vec2 origin = dir < 0 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
        origin.y += horizontalRaySpacing * static_cast<float>(i);
        for (const rt::RaycastHit& hit : castAll(origin, {dir, 0}, rayLength)) {
            if (hit.distance == 0) continue;
            const float angle = slopeAngleOf(hit.normal);

            if (i == 0 && angle <= maxClimbAngle) {
                if (collisions.descendingSlope) {
                    collisions.descendingSlope = false;
                    velocity = collisions.velocityOld;
                }
                // A new slope: walk to its foot first, so the climb starts from there.
                float distanceToSlope = 0;
                if (angle != collisions.slopeAngleOld) {
                    distanceToSlope = hit.distance - skinWidth;
                    velocity.x -= distanceToSlope * dir;
                }
                ClimbSlope(velocity, angle);
                velocity.x += distanceToSlope * dir;
            }

            if (!collisions.climbingSlope || angle > maxClimbAngle) {
                velocity.x = (hit.distance - skinWidth) * dir;
                rayLength = hit.distance;
                // Stopped by a wall while on a slope: stay on the slope.
                if (collisions.climbingSlope)
                    velocity.y = std::tan(collisions.slopeAngle * kDegToRad) * std::fabs(velocity.x);
                collisions.left = dir < 0;
                collisions.right = dir > 0;
                block(hit);
            }
        }
    }
}

void Controller2D::ClimbSlope(rt::Vec3& velocity, float slopeAngle) {
    const float distance = std::fabs(velocity.x);
    const float climbY = std::sin(slopeAngle * kDegToRad) * distance;
    if (velocity.y > climbY) return;  // jumping faster than the slope rises
    velocity.y = climbY;
    velocity.x = std::cos(slopeAngle * kDegToRad) * distance * signOf(velocity.x);
    collisions.below = true;
    collisions.climbingSlope = true;
    collisions.slopeAngle = slopeAngle;
}

void Controller2D::VerticalCollisions(rt::Vec3& velocity) {
    const float dirY = signOf(velocity.y);
    float rayLength = std::fabs(velocity.y) + skinWidth;

    for (int i = 0; i < verticalRayCount; ++i) {
        rt::Vec2 origin = dirY < 0 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
        // Cast from where the box will be after its sideways move.
        origin.x += verticalRaySpacing * static_cast<float>(i) + velocity.x;
        for (const rt::RaycastHit& hit : castAll(origin, {0, dirY}, rayLength)) {
            if (hit.collider->entity().compareTag(kOneWayTag) &&
                (dirY > 0 || hit.distance == 0 || collisions.fallingThroughPlatform))
                continue;
            velocity.y = (hit.distance - skinWidth) * dirY;
            rayLength = hit.distance;
            // A ceiling while climbing: keep the slope's ratio.
            if (collisions.climbingSlope)
                velocity.x = velocity.y / std::tan(collisions.slopeAngle * kDegToRad) * signOf(velocity.x);
            collisions.below = dirY < 0;
            collisions.above = dirY > 0;
            block(hit);
        }
    }

    if (!collisions.climbingSlope) return;
    // The slope may change within this step: stop at the new slope's foot.
    const float dirX = signOf(velocity.x);
    rt::Vec2 origin = dirX < 0 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    origin.y += velocity.y;
    for (const rt::RaycastHit& hit : castAll(origin, {dirX, 0}, std::fabs(velocity.x) + skinWidth)) {
        const float angle = slopeAngleOf(hit.normal);
        if (angle != collisions.slopeAngle) {
            velocity.x = (hit.distance - skinWidth) * dirX;
            collisions.slopeAngle = angle;
        }
    }
}

void Controller2D::DescendSlope(rt::Vec3& velocity) {
    const float dirX = signOf(velocity.x);
    // From the trailing lower corner, the one still above the slope.
    const rt::Vec2 origin = dirX < 0 ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
    for (const rt::RaycastHit& hit : castAll(origin, {0, -1}, descentProbeLength(std::fabs(velocity.x)))) {
        const float angle = slopeAngleOf(hit.normal);
        if (angle == 0 || angle > maxDescendAngle || signOf(hit.normal.x) != dirX) continue;
        if (hit.distance - skinWidth > std::tan(angle * kDegToRad) * std::fabs(velocity.x)) continue;
        const float distance = std::fabs(velocity.x);
        velocity.x = std::cos(angle * kDegToRad) * distance * signOf(velocity.x);
        velocity.y -= std::sin(angle * kDegToRad) * distance;
        collisions.slopeAngle = angle;
        collisions.descendingSlope = true;
        collisions.below = true;
    }
}

const std::vector<rt::RaycastHit>& Controller2D::castAll(rt::Vec2 origin, rt::Vec2 direction, float length) {
    ++casts_;
    if (area_.gathered()) {
        area_.raycastAll(origin, direction, length, hits_);
        return hits_;
    }
    hits_.clear();
    if (!physics_) physics_ = world().system<rt::Physics>();
    if (physics_) physics_->raycastAll(origin, direction, length, collisionMask, hits_);
    std::erase_if(hits_, [this](const rt::RaycastHit& hit) { return &hit.collider->entity() == &entity(); });
    return hits_;
}

void Controller2D::block(const rt::RaycastHit& hit) {
    collisions.ClosestHit = hit;
    collisions.closestEntity = &hit.collider->entity();
}
