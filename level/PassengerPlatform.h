#pragma once
#include <vector>

#include "level/PassengerMovement.h"
#include "level/WaypointTravel.h"
#include "player/RaycastController.h"
#include "runtime/core/Layers.h"

class Controller2D;
namespace rt {
class Physics;
}

/// A box that travels its waypoints and carries what it meets through the movers' own
/// Controller2D: riders on top move with it, characters beside or under it are pushed, each once a
/// frame. The moving platforms build on it.
class PassengerPlatform : public RaycastController, public WaypointTravel {
public:
    rt::LayerMask passengerMask;  ///< layers whose colliders ride or are pushed

    // Run-time state.
    std::vector<PassengerMovement> passengerMovement;  ///< this frame's passengers, rebuilt every frame

    void start() override;

    /// Finds this frame's passengers for the platform's displacement `velocity`; true when any.
    bool CalculatePassengerMovement(rt::Vec3 velocity);
    /// Moves the passengers that go before (or after) the platform.
    void MovePassengers(bool beforeMovePlatform);

protected:
    /// Passengers before, the platform by `velocity` (world space), passengers after.
    void moveWithPassengers(rt::Vec3 velocity);
    /// Lays the waypoints from the start position; false (logged) when fewer than two.
    bool layPath();

private:
    /// Casts `count` rays from `origin`, `spacing` apart, and records each passenger not yet met
    /// this frame as `record`, its velocity less the gap to it along `gapAxis`.
    void findPassengers(rt::Vec2 origin, rt::Vec2 spacing, int count, rt::Vec2 direction, float length,
                        PassengerMovement record, rt::Vec2 gapAxis);
    /// Whether any passenger collider is within reach of this frame's casts.
    bool anyoneNear(rt::Vec3 velocity);
    bool recorded(const rt::Entity& e) const;
    /// The passenger's mover; null (logged once per passenger) when it has none.
    Controller2D* moverOf(rt::Entity& passenger);
    /// Lets casts see the platform and its passengers where they are now, not where the physics
    /// step left them.
    void syncPhysics();

    rt::Physics* physics_ = nullptr;
    std::vector<rt::EntityRef> withoutMover_;  // passengers already reported
};
