/*
 * Carries characters on a moving box by casting rays from its edges and moving whatever they hit
 * through its Controller2D. Each frame CalculatePassengerMovement rebuilds passengerMovement, then
 * moveWithPassengers applies it around the platform's own step. Both must get the same
 * displacement, and the raycast origins must be up to date before the first. A passenger is
 * recorded once a frame by the first search that meets it, so the order of the searches decides
 * how it moves.
 */
#include "level/PassengerPlatform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "player/Controller2D.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"

namespace {
constexpr size_t kPassengerRoom = 16;  // more than ever meet one platform, so frames never allocate
constexpr float kMoveMargin = 0.5f;    // units: more than any character moves in a frame
}  // namespace

void PassengerPlatform::start() {
    RaycastController::start();
    // With no physics found the platform still travels: the search returns early and syncPhysics
    // does nothing.
    physics_ = rt::Physics::find(*this, "a moving platform");
    passengerMovement.reserve(kPassengerRoom);
    withoutMover_.reserve(kPassengerRoom);
}

// Call it while the entity still stands at its start, since the offsets are laid from the current
// position. It only reports a short path; the caller decides whether to disable itself.
bool PassengerPlatform::layPath() {
    layWaypoints(entity().position());
    if (globalWaypoints.size() >= 2) return true;
    rt::Log::error("\"" + entity().name() + "\": a moving platform needs at least two waypoints (the points of its "
                   "polyline, or localWaypoints); it has " + std::to_string(globalWaypoints.size()) + " and stays put");
    return false;
}

// The list is cleared before the early returns, so a platform at rest has no passengers and
// returns false, even with someone standing on it.
bool PassengerPlatform::CalculatePassengerMovement(rt::Vec3 velocity) {
    passengerMovement.clear();
    if (!physics_ || (velocity.x == 0 && velocity.y == 0) || !anyoneNear(velocity)) return false;
    syncPhysics();  // the passengers moved since the physics step: cast against where they are now
    // Zero counts as positive, so a purely sideways platform gets dirY 1. That is why the riders'
    // search below tests velocity.y == 0 separately.
    const float dirX = velocity.x >= 0 ? 1.0f : -1.0f;
    const float dirY = velocity.y >= 0 ? 1.0f : -1.0f;
    const RaycastOrigins& o = raycastOrigins;
    const rt::Vec2 across{verticalRaySpacing, 0}, upwards{0, horizontalRaySpacing};

    // Lifted or pushed down by a platform moving vertically.
    if (velocity.y != 0)
        findPassengers(dirY < 0 ? o.bottomLeft : o.topLeft, across, verticalRayCount, {0, dirY},
                       std::fabs(velocity.y) + skinWidth,
                       {{}, {dirY > 0 ? velocity.x : 0, velocity.y, 0}, dirY > 0, true}, {0, dirY});
    // Pushed by a platform moving sideways.
    if (velocity.x != 0)
        findPassengers(dirX < 0 ? o.bottomLeft : o.bottomRight, upwards, horizontalRayCount, {dirX, 0},
                       std::fabs(velocity.x) + skinWidth, {{}, {velocity.x, -skinWidth, 0}, false, true}, {dirX, 0});
    // Riders of a platform moving down or purely sideways go after it.
    if (dirY < 0 || (velocity.y == 0 && velocity.x != 0))
        findPassengers(o.topLeft, across, verticalRayCount, {0, 1}, 2 * skinWidth,
                       {{}, {velocity.x, velocity.y, 0}, true, false}, {0, 0});
    return !passengerMovement.empty();
}

void PassengerPlatform::findPassengers(rt::Vec2 origin, rt::Vec2 spacing, int count, rt::Vec2 direction,
                                       float length, PassengerMovement record, rt::Vec2 gapAxis) {
    // Each ray that meets a new passenger copies the record and shortens it by the free gap. With
    // skinWidth 0.02, a platform rising 0.1 and a hit at distance 0.05, the gap is 0.03 and the
    // passenger is lifted 0.07, just enough to stay in contact. The riders' search passes a zero
    // axis, so riders keep the full displacement.
    for (int i = 0; i < count; ++i) {
        const rt::RaycastHit hit =
            physics_->raycast(origin + spacing * static_cast<float>(i), direction, length, passengerMask);
        // A hit at distance 0 leaves no gap to measure: the subtraction below would turn it into a
        // negative one.
        if (!hit || hit.distance == 0) continue;
        rt::Entity& passenger = hit.collider->entity();
        // Neighbouring rays often hit the same wide passenger; a second record would move it
        // twice.
        if (recorded(passenger)) continue;
        PassengerMovement& m = passengerMovement.emplace_back(record);
        m.transform = &passenger;
        const float gap = hit.distance - skinWidth;
        m.velocity.x -= gap * gapAxis.x;
        m.velocity.y -= gap * gapAxis.y;
    }
}

bool PassengerPlatform::anyoneNear(rt::Vec3 velocity) {
    // One box query instead of a dozen rays for the empty platform; the margin covers what a
    // passenger moved since the physics step placed it.
    const RaycastOrigins& o = raycastOrigins;
    // The longer axis serves both directions. For a step of (0.1, 0) and skinWidth 0.02, reach is
    // 0.1 + 0.04 + 0.5 = 0.64, and the box grows by 1.28 in width and height.
    const float reach = std::max(std::fabs(velocity.x), std::fabs(velocity.y)) + 2 * skinWidth + kMoveMargin;
    const rt::Vec2 size = o.topRight - o.bottomLeft + rt::Vec2{2 * reach, 2 * reach};
    return physics_->overlapBox((o.bottomLeft + o.topRight) * 0.5f, size, 0, passengerMask) != nullptr;
}

bool PassengerPlatform::recorded(const rt::Entity& e) const {
    // A reference whose entity is gone resolves to null and so matches nobody.
    return std::any_of(passengerMovement.begin(), passengerMovement.end(),
                       [&](const PassengerMovement& m) { return m.transform.get() == &e; });
}

void PassengerPlatform::MovePassengers(bool beforeMovePlatform) {
    for (const PassengerMovement& m : passengerMovement) {
        if (m.moveBeforePlatform != beforeMovePlatform) continue;
        rt::Entity* passenger = m.transform.get();
        if (!passenger) continue;  // gone since it was found
        if (Controller2D* mover = moverOf(*passenger)) mover->Move(m.velocity, m.standingOnPlatform);
    }
}

Controller2D* PassengerPlatform::moverOf(rt::Entity& passenger) {
    if (auto* mover = passenger.get<Controller2D>()) return mover;
    const rt::EntityRef ref(&passenger);
    if (std::find(withoutMover_.begin(), withoutMover_.end(), ref) == withoutMover_.end()) {
        withoutMover_.push_back(ref);
        rt::Log::error("\"" + entity().name() + "\": \"" + passenger.name() +
                       "\" is on a passenger layer but has no Controller2D; the platform does not move it");
    }
    return nullptr;
}

// Pushed passengers go first to clear the way, or the platform would move into them. Riders go
// last, because on the way down the platform would still be under their feet and block them.
void PassengerPlatform::moveWithPassengers(rt::Vec3 velocity) {
    MovePassengers(true);
    entity().translate(velocity);
    const bool carries = std::any_of(passengerMovement.begin(), passengerMovement.end(),
                                     [](const PassengerMovement& m) { return !m.moveBeforePlatform; });
    if (carries) syncPhysics();  // riders cast against the platform where it now is
    MovePassengers(false);
}

void PassengerPlatform::syncPhysics() {
    if (physics_) physics_->syncTransforms();
}
