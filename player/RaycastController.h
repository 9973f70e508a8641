#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Vector.h"

namespace rt {
class BoxCollider2D;
}

/// The four corners the rays start from, inside the box by the skin width.
struct RaycastOrigins {
    rt::Vec2 topLeft, topRight, bottomLeft, bottomRight;
};

/// Base of everything that moves a box by casting rays from its edges: works out where the rays
/// start and how far apart they are.
class RaycastController : public rt::Behaviour {
public:
    /// Clearance kept between the box and what it touches (world units).
    static constexpr float skinWidth = 0.015f;

    rt::LayerMask collisionMask;   ///< layers whose colliders block the box
    bool horizontalCollide = true; ///< false turns sideways resolution off
    int horizontalRayCount = 4;    ///< sideways rays over the box height; at least 2
    int verticalRayCount = 4;      ///< vertical rays over the box width; at least 2
    float horizontalRaySpacing = 0;
    float verticalRaySpacing = 0;
    rt::BoxCollider2D* boxcollider = nullptr;  ///< the moved box; the entity's own when not assigned
    RaycastOrigins raycastOrigins;

    void awake() override;
    void start() override;

    /// Puts the ray origins on the box's current corners. Movers call it before casting.
    /// False (logged once) when there is no box.
    bool UpdateRaycastOrigins();
    /// Works out the ray spacing from the box size; runs at the first frame.
    bool CalculateRaySpacing();
    /// The box's world bounds where it is now, shrunk by the skin; false without a box.
    bool innerBounds(rt::Vec2& min, rt::Vec2& max);

private:

    bool reportedMissingBox_ = false;
};
