#pragma once
#include <algorithm>
#include <cmath>
#include <utility>

#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

#include "runtime/core/Vector.h"
#include "runtime/physics/RaycastHit.h"

namespace rt {

/// One ray being cast from in.p1 to in.p2, with what each test against a shape needs worked out
/// once. Inline: a mover tests a handful of shapes per ray, thousands of rays per frame.
struct RaySegment {
    static constexpr float kMaxDistance = 1e5f;  ///< world units; longer casts are cut here

    /// Where a ray ends; its origin (no ray) for a direction or distance that is not finite.
    static Vec2 end(Vec2 origin, Vec2 direction, float distance) {
        if (!std::isfinite(direction.x) || !std::isfinite(direction.y) || !std::isfinite(distance)) return origin;
        const bool axisUnit = (direction.x == 0 && std::fabs(direction.y) == 1) || (direction.y == 0 && std::fabs(direction.x) == 1);
        return origin + (axisUnit ? direction : direction.normalized()) * std::clamp(distance, 0.0f, kMaxDistance);
    }

    RaySegment(b2Vec2 from, b2Vec2 to) : in{from, to, 1.0f}, d(to - from) {
        if (d.x == 0 || d.y == 0) {
            // Along an axis, as a mover's rays are: the same numbers without a root or a division.
            length = std::fabs(d.x) + std::fabs(d.y);
            back = {std::copysign(d.x == 0 ? 0.0f : 1.0f, -d.x), std::copysign(d.y == 0 ? 0.0f : 1.0f, -d.y)};
        } else {
            length = d.Length();
            back = {-d.x / length, -d.y / length};
        }
        inverse[0] = std::fabs(d.x) < 1e-12f ? 0.0f : 1.0f / d.x;
        inverse[1] = std::fabs(d.y) < 1e-12f ? 0.0f : 1.0f / d.y;
    }

    /// Whether the ray, up to in.maxFraction, meets the box at all (slab test).
    bool meetsBox(const b2AABB& box) const {
        float lo = 0, hi = in.maxFraction;
        for (int axis = 0; axis < 2; ++axis) {
            const float o = axis ? in.p1.y : in.p1.x;
            const float min = axis ? box.lowerBound.y : box.lowerBound.x, max = axis ? box.upperBound.y : box.upperBound.x;
            if (inverse[axis] == 0) {
                if (o < min || o > max) return false;
                continue;
            }
            float t0 = (min - o) * inverse[axis], t1 = (max - o) * inverse[axis];
            if (t0 > t1) std::swap(t0, t1);
            lo = std::max(lo, t0);
            hi = std::min(hi, t1);
            if (lo > hi) return false;
        }
        return true;
    }

    /// Where the ray first meets a fixture whose box (without skin) is `box`; false when it misses.
    /// With `startInside`, a ray starting inside the shape meets it at once, facing back along the ray.
    bool meets(const b2AABB& box, const b2Fixture& f, bool startInside, float& fraction, Vec2& normal) const {
        return meetsBox(box) && meetsShape(box, f, startInside, fraction, normal);
    }
    /// As meets, for a box the ray is known to meet.
    bool meetsShape(const b2AABB& box, const b2Fixture& f, bool startInside, float& fraction, Vec2& normal) const {
        b2RayCastOutput o;
        if (f.RayCast(&o, in, 0)) {
            fraction = o.fraction;
            normal = {o.normal.x, o.normal.y};
            return true;
        }
        const b2Vec2 p = in.p1;
        const bool inBox = p.x >= box.lowerBound.x && p.x <= box.upperBound.x && p.y >= box.lowerBound.y && p.y <= box.upperBound.y;
        if (!startInside || !inBox || !f.TestPoint(p)) return false;
        fraction = 0;
        normal = back;
        return true;
    }

    RaycastHit hit(float fraction, Vec2 normal, Collider* collider) const {
        const b2Vec2 at = in.p1 + fraction * d;
        return {{at.x, at.y}, normal, fraction * length, fraction, collider};
    }

    b2RayCastInput in;
    b2Vec2 d;
    float length;
    Vec2 back;         ///< unit, against the ray: the normal of a hit the ray starts inside
    float inverse[2];  ///< 1 / d per axis, 0 where the ray does not move along it
};

}  // namespace rt
