/*
 * Casts four rays against `CollisionMask` and stores whether each hit something in `State`, once
 * at start and then on each frame in which time passes. Other code reads `State` rather than
 * casting for itself, so it sees the result of the latest probe. The codec below turns the same
 * four flags into JSON and back.
 */
#include "level/rotating/RayCastCheckCollision.h"

#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"
#include "session/RecordCodec.h"

namespace {
// Raised so that the side rays run above the height of the point itself.
constexpr float kSideRaise = 0.2f;   // side rays start this much above the point
constexpr float kBottomDrop = 0.1f;  // downward rays this much below it
}

void RayCastCheckCollision::start() { probe(); }

// Paused, nothing moves: the probe keeps what it last saw.
void RayCastCheckCollision::update() {
    if (time().deltaTime > 0) probe();
}

void RayCastCheckCollision::probe() {
    rt::Physics* physics = world().system<rt::Physics>();
    const rt::Entity* point = RaycastPoint ? RaycastPoint.get() : &entity();
    // Returning here leaves `State` as the last probe set it, not cleared.
    if (!physics || !point) return;
    const rt::Vec2 p = point->position().xy();
    const rt::Vec2 side = p + rt::Vec2{0, kSideRaise};
    // The range is the full distance between the downward rays: 0.6 puts them 0.3 to either side
    // of the point.
    const float half = rayBottomRange / 2;
    const auto hits = [&](rt::Vec2 from, rt::Vec2 dir, float length) {
        return static_cast<bool>(physics->raycast(from, dir, length, CollisionMask));
    };
    State.isCollidingLeft = hits(side, {-1, 0}, rayLengthLeft);
    State.isCollidingRight = hits(side, {1, 0}, rayLengthRight);
    // With the point at (0, 0) and the default lengths, this ray runs from (-0.3, -0.1) down to
    // (-0.3, -2.1).
    State.isCollidingBottomLeft = hits(p + rt::Vec2{-half, -kBottomDrop}, {0, -1}, rayLengthBottom);
    State.isCollidingBottomRight = hits(p + rt::Vec2{half, -kBottomDrop}, {0, -1}, rayLengthBottom);
}

void rt::FieldCodec<RayCastCheckCollision::Collison>::read(const Json& j, RayCastCheckCollision::Collison& v, FieldContext& c) {
    record_codec::expectObject(j, {"isCollidingLeft", "isCollidingRight", "isCollidingBottomLeft", "isCollidingBottomRight"}, c);
    record_codec::readMember(j, "isCollidingLeft", v.isCollidingLeft, c);
    record_codec::readMember(j, "isCollidingRight", v.isCollidingRight, c);
    record_codec::readMember(j, "isCollidingBottomLeft", v.isCollidingBottomLeft, c);
    record_codec::readMember(j, "isCollidingBottomRight", v.isCollidingBottomRight, c);
}

// The keys must stay the same as those in read(), or a written state would not read back.
rt::Json rt::FieldCodec<RayCastCheckCollision::Collison>::write(const RayCastCheckCollision::Collison& v) {
    return {{"isCollidingLeft", v.isCollidingLeft},
            {"isCollidingRight", v.isCollidingRight},
            {"isCollidingBottomLeft", v.isCollidingBottomLeft},
            {"isCollidingBottomRight", v.isCollidingBottomRight}};
}
