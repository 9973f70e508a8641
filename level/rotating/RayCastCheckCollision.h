#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Layers.h"

/// Four short rays around a point, read by whatever carries the probe: walls left and right,
/// ground below its left and right edges.
class RayCastCheckCollision final : public rt::Behaviour {
public:
    struct Collison {
        bool isCollidingLeft = false;
        bool isCollidingRight = false;
        bool isCollidingBottomLeft = false;
        bool isCollidingBottomRight = false;
        bool operator==(const Collison&) const = default;
    };

    rt::EntityRef RaycastPoint;      ///< where the rays start from; itself when not set
    rt::LayerMask CollisionMask;
    float rayLengthLeft = 1;
    float rayLengthRight = 1;
    float rayLengthBottom = 2;
    float rayBottomRange = 0.6f;     ///< units between the two downward rays

    // Result.
    Collison State;

    void start() override;
    void update() override;

private:
    void probe();
};

/// In data: {"isCollidingLeft": false, ...}; members optional.
template <> struct rt::FieldCodec<RayCastCheckCollision::Collison> {
    static constexpr const char* type = "Collison";
    static void read(const Json& j, RayCastCheckCollision::Collison& v, FieldContext& c);
    static Json write(const RayCastCheckCollision::Collison& v);
};
