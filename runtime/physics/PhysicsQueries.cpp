// Casts and overlaps of Physics, over the runtime's own broad phase.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "runtime/core/Entity.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/RaySegment.h"
#include "runtime/physics/WorldLimits.h"

namespace rt {
namespace {

constexpr float kMaxDistance = RaySegment::kMaxDistance;
// Gaps below this count as contact already at the start of a shape cast.
constexpr float kTouching = 1e-5f;
constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
// Rays longer than this (world units) walk Box2D's tree, which skips empty space faster than grid
// cells; shorter ones, the mover's probes, are faster on the grid (see bench/physics).
constexpr float kTreeRayLength = 16;

// Wraps a lambda as Box2D's ray callback. The value it returns steers the walk: -1 ignores the
// fixture, a fraction shortens the ray to that point, and 1 goes on at full length.
template <class F> struct RayCallback final : b2RayCastCallback {
    explicit RayCallback(F f) : report(f) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2& normal, float fraction) override {
        return report(fixture, normal, fraction);
    }
    F report;
};

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 toVec(b2Vec2 v) { return {v.x, v.y}; }

// The borders count as inside, so a point exactly on an edge still goes on to the exact shape
// test.
bool contains(const b2AABB& box, b2Vec2 p) {
    return p.x >= box.lowerBound.x && p.x <= box.upperBound.x && p.y >= box.lowerBound.y && p.y <= box.upperBound.y;
}

// Whether a cast or overlap of a shape covering `area`, swept along `travel`, is one the physics can take.
bool withinWorld(const b2AABB& area, Vec2 travel = {}) {
    return withinWorld(toVec(area.lowerBound)) && withinWorld(toVec(area.upperBound)) && withinWorld(travel);
}

// Angles come in as degrees and Box2D wants radians: 90 becomes about 1.571.
b2Transform placeAt(Vec2 center, float angleDegrees) {
    b2Transform xf;
    xf.Set(toB2(center), angleDegrees * kRadians);
    return xf;
}

b2PolygonShape boxShape(Vec2 size) {
    b2PolygonShape box;
    // SetAsBox takes half sizes, hence the 0.5. The lower limit keeps a zero or negative size from
    // giving a degenerate polygon: a size of 2 by 0 becomes a box with half sizes 1 and
    // b2_linearSlop.
    box.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop));
    return box;
}

b2CircleShape circleShape(float radius) {
    b2CircleShape circle;
    circle.m_radius = std::max(radius, b2_linearSlop);
    return circle;
}

// A caller's result buffer gets this much room at its first query, so later frames with more hits
// than before do not grow it one hit at a time.
template <class T> void startResults(std::vector<T>& out) {
    out.clear();
    if (out.capacity() < Physics::reservedResults) out.reserve(Physics::reservedResults);
}

}  // namespace

// The same rule as queryFilter, for proxies that reach castRay from triggerProxies_ or Box2D's
// tree and so have not passed the grid's filter.
bool Physics::accepts(const Proxy& p, LayerMask mask) const {
    return (queriesHitTriggers || !p.trigger) && mask.contains(p.entity->layer());
}

// The grid keeps its own copy of each proxy's layer bit. Changing an entity's layer does not touch
// the grid; the copies are renewed here, once the global change counter differs from the value
// last seen. A grid query must therefore take its filter from this method, or it may sort proxies
// by an old layer.
ColliderGrid::Filter Physics::queryFilter(LayerMask mask) {
    if (layerChangesSeen_ != Entity::layerChanges()) {
        layerChangesSeen_ = Entity::layerChanges();
        for (uint32_t id = 0; id < proxies_.size(); ++id)
            if (const Proxy& p = proxies_[id]; p.fixture) grid_.setLayerBit(id, layerBit(p.entity->layer()));
    }
    return {mask.bits, static_cast<uint8_t>(queriesHitTriggers ? ColliderGrid::solid | ColliderGrid::trigger : ColliderGrid::solid)};
}

// Hits with equal fractions keep the order they were found in, because only a strictly smaller one
// moves forward. The merge relies on the sort: the first hit seen of a collider is its nearest.
// Hits A 0.6, B 0.4, A 0.2 become A 0.2, B 0.4, A 0.6, and then A 0.2, B 0.4.
void Physics::sortAndMerge(std::vector<RaycastHit>& hits) {
    if (hits.size() < 2) return;
    // Insertion sort: hits are few, and std::stable_sort would allocate a buffer on every query.
    for (size_t i = 1; i < hits.size(); ++i)
        for (size_t k = i; k > 0 && hits[k].fraction < hits[k - 1].fraction; --k) std::swap(hits[k], hits[k - 1]);
    // A collider of several shapes is reported once, at its nearest hit.
    size_t kept = 0;
    for (size_t i = 0; i < hits.size(); ++i) {
        bool seen = false;
        for (size_t k = 0; k < kept && !seen; ++k) seen = hits[k].collider == hits[i].collider;
        if (!seen) hits[kept++] = hits[i];
    }
    hits.resize(kept);
}

// ---- rays ----

int Physics::castRay(b2Vec2 from, b2Vec2 to, LayerMask mask, bool firstOnly, std::vector<RaycastHit>& out) {
    // Runs before the checks below, so a rejected ray leaves an empty list and not the hits of an
    // earlier query.
    startResults(out);
    if (!withinWorld(toVec(from)) || !withinWorld(toVec(to)) || from == to) return 0;
    RaySegment ray(from, to);
    b2RayCastInput& in = ray.in;
    // Both search paths report through this lambda. With firstOnly it keeps a single hit and
    // lowers in.maxFraction to it, and that limit is shared by the grid walk, the trigger loop and
    // the tree callback.
    auto record = [&](const Proxy& p, float fraction, Vec2 normal) {
        const RaycastHit h = ray.hit(fraction, normal, slots_[p.slot].collider);
        if (!firstOnly) {
            out.push_back(h);
        } else {
            out.assign(1, h);
            in.maxFraction = fraction;  // farther shapes cannot win any more
        }
    };
    auto test = [&](uint32_t id) {  // of a proxy the mask accepts
        const Proxy& p = proxies_[id];
        float fraction;
        Vec2 normal;
        if (ray.meets(p.box, *p.fixture, queriesStartInColliders, fraction, normal)) record(p, fraction, normal);
    };
    const ColliderGrid::Filter filter = queryFilter(mask);
    if (ray.length <= kTreeRayLength) {
        grid_.querySegment(from, to, filter, [&](uint32_t id) {
            test(id);
            // Gives the walk the current limit: it drops with each nearer hit under firstOnly and
            // otherwise stays as it was.
            return in.maxFraction;
        });
    } else {
        grid_.queryBox({from, from}, filter, test);  // Box2D reports no shape the ray starts in
        // Moved triggers without a rigid body are not in Box2D's tree (see attach).
        if (queriesHitTriggers)
            for (uint32_t id : triggerProxies_)
                if (!proxies_[id].fixture->GetBody()->IsEnabled() && accepts(proxies_[id], mask)) test(id);
        // RayCast starts at full length and knows nothing of hits recorded before it, so the
        // fraction is compared again here. With a trigger already at 0.3, a fixture at 0.7 is not
        // recorded, and returning 0.3 shortens the rest of the walk. When all hits are wanted, 1
        // keeps the ray whole.
        RayCallback tree([&](b2Fixture* f, b2Vec2 normal, float fraction) {
            const Proxy& p = proxies_[static_cast<uint32_t>(f->GetUserData().pointer)];
            if (!accepts(p, mask)) return -1.0f;
            if (!firstOnly || fraction < in.maxFraction) record(p, fraction, toVec(normal));
            return firstOnly ? in.maxFraction : 1.0f;
        });
        // A limit of 0 means a hit at the very start, which nothing in the tree could beat.
        if (in.maxFraction > 0) world_.RayCast(&tree, from, to);
    }
    if (!firstOnly) sortAndMerge(out);
    if (debugDraw_) drawCast(nullptr, placeAt(toVec(from), 0), toVec(ray.d), !out.empty());
    return static_cast<int>(out.size());
}

// The hit is returned by value, so the next query may reuse scratchHits_. A miss gives a default
// RaycastHit.
RaycastHit Physics::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return castRay(toB2(origin), toB2(RaySegment::end(origin, direction, distance)), mask, true, scratchHits_) ? scratchHits_[0]
                                                                                                     : RaycastHit{};
}

// Replaces the contents of out with one hit per collider, nearest first, and returns their number.
int Physics::raycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask, std::vector<RaycastHit>& out) {
    return castRay(toB2(origin), toB2(RaySegment::end(origin, direction, distance)), mask, false, out);
}

RaycastHit Physics::linecast(Vec2 from, Vec2 to, LayerMask mask) {
    return castRay(toB2(from), toB2(to), mask, true, scratchHits_) ? scratchHits_[0] : RaycastHit{};
}

int Physics::linecastAll(Vec2 from, Vec2 to, LayerMask mask, std::vector<RaycastHit>& out) {
    return castRay(toB2(from), toB2(to), mask, false, out);
}

// ---- shape casts ----

// Box2D stops a cast where the skins meet; the fraction is moved on to where the shapes as drawn touch.
bool Physics::sweepShape(const b2Shape& target, const b2Transform& xfA, const b2Shape& cast, const b2Transform& xfB,
                         Vec2 dir, float distance, RaycastHit& h) {
    b2DistanceInput in;
    in.proxyA.Set(&target, 0);
    in.proxyB.Set(&cast, 0);
    in.transformA = xfA;
    in.transformB = xfB;
    // Distances are measured between the bare cores, without Box2D's polygon skin. Real circle
    // radii are subtracted by hand: two circles of radius 0.5 with centres 3 apart have a gap of
    // 2.
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput d;
    b2Distance(&d, &cache, &in);
    const float rA = trueRadius(target), rB = trueRadius(cast);
    const float startGap = d.distance - rA - rB;
    // Contact at the start is a hit without any travel. The normal points from the target toward
    // the cast shape; when the cores themselves meet there is no such direction, and the reverse
    // of the cast direction stands in.
    if (startGap < kTouching) {
        h = {};
        if (d.distance > 1e-6f) {
            const b2Vec2 n = (1.0f / d.distance) * (d.pointB - d.pointA);
            h.normal = toVec(n);
            h.point = toVec(d.pointA + rA * n);
        } else {
            h.normal = -dir;
            h.point = toVec(d.pointA);
        }
        return true;
    }
    // Without travel only contact at the start can count. This also keeps the division by distance
    // below from meeting zero.
    if (distance <= 0) return false;
    b2ShapeCastInput ci{in.proxyA, in.proxyB, xfA, xfB, toB2(dir * distance)};
    b2ShapeCastOutput co;
    const bool swept = b2ShapeCast(&co, &ci);
    // Box2D stops where the skins meet (or reports nothing when they already do): measure the gap
    // left there and close it along the normal.
    in.transformB.p = xfB.p + (swept ? co.lambda : 0.0f) * ci.translationB;
    // The cache holds the simplex of the previous call; a count of 0 makes b2Distance start afresh
    // at the moved position.
    cache.count = 0;
    b2Distance(&d, &cache, &in);
    if (!swept && d.distance > 2 * b2_linearSlop + rA + rB) return false;
    if (d.distance <= 1e-6f) return false;
    const b2Vec2 n = (1.0f / d.distance) * (d.pointB - d.pointA);
    // The cosine between the travel and the direction into the target: 1 head on, 0 when sliding
    // past, negative when moving away. Values near 0 are refused because the division below would
    // blow up.
    const float approach = -(dir.x * n.x + dir.y * n.y);
    if (approach <= 1e-3f) return false;
    // Turns the remaining gap into travel. With distance 10, lambda 0.395 and a gap of 0.05, a
    // head-on cast gives 0.395 + 0.05 / 10 = 0.4; at approach 0.5 the same gap takes twice the
    // travel and gives 0.405.
    const float fraction = (swept ? co.lambda : 0.0f) + (d.distance - rA - rB) / (distance * approach);
    const b2Vec2 onA = d.pointA + rA * n;
    // Closing the gap can carry the contact beyond the end of the cast, which is then a miss.
    if (fraction > 1) return false;
    h = {};
    h.fraction = fraction;
    h.distance = fraction * distance;
    h.normal = toVec(n);
    h.point = toVec(onA);
    return true;
}

int Physics::castShape(const b2Shape& shape, const b2Transform& at, Vec2 direction, float distance, LayerMask mask,
                       bool firstOnly, std::vector<RaycastHit>& out) {
    startResults(out);
    // Tested before the clamp, which would turn an infinite distance into kMaxDistance and let NaN
    // through.
    if (!std::isfinite(distance)) return 0;
    const Vec2 dir = direction.normalized();
    // A zero direction or negative distance leaves no travel, so the cast finds just what the
    // shape touches where it stands.
    distance = dir == Vec2{} ? 0.0f : std::clamp(distance, 0.0f, kMaxDistance);
    const b2Vec2 travel = toB2(dir * distance);
    b2AABB area;
    shape.ComputeAABB(&area, at, 0);
    if (!withinWorld(area, direction * distance)) return 0;
    b2AABB end = area;
    end.lowerBound += travel;
    end.upperBound += travel;
    // The shape moves without turning, so the union of its start and end boxes encloses the whole
    // path. On a diagonal it also takes in corners the shape never crosses; sweepShape sorts those
    // out.
    area.Combine(end);
    grid_.queryBox(area, queryFilter(mask), [&](uint32_t id) {
        const Proxy& p = proxies_[id];
        if (!b2TestOverlap(p.box, area)) return;
        RaycastHit h;
        // The collider goes in as the target and the query shape as the moving one, which makes
        // the reported normal face the caster.
        if (!sweepShape(*p.fixture->GetShape(), p.fixture->GetBody()->GetTransform(), shape, at, dir, distance, h)) return;
        h.collider = slots_[p.slot].collider;
        if (!firstOnly) out.push_back(h);
        else if (out.empty() || h.fraction < out[0].fraction) out.assign(1, h);
    });
    if (!firstOnly) sortAndMerge(out);
    if (debugDraw_) drawCast(&shape, at, toVec(travel), !out.empty());
    return static_cast<int>(out.size());
}

// Only the nearest hit is kept, in scratchHits_, and copied out before another query can overwrite
// it.
RaycastHit Physics::boxcast(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance, LayerMask mask) {
    const b2PolygonShape box = boxShape(size);
    return castShape(box, placeAt(center, angle), direction, distance, mask, true, scratchHits_) ? scratchHits_[0]
                                                                                                : RaycastHit{};
}

int Physics::boxcastAll(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance, LayerMask mask,
                        std::vector<RaycastHit>& out) {
    const b2PolygonShape box = boxShape(size);
    return castShape(box, placeAt(center, angle), direction, distance, mask, false, out);
}

RaycastHit Physics::circlecast(Vec2 center, float radius, Vec2 direction, float distance, LayerMask mask) {
    const b2CircleShape circle = circleShape(radius);
    return castShape(circle, placeAt(center, 0), direction, distance, mask, true, scratchHits_) ? scratchHits_[0]
                                                                                               : RaycastHit{};
}

int Physics::circlecastAll(Vec2 center, float radius, Vec2 direction, float distance, LayerMask mask,
                           std::vector<RaycastHit>& out) {
    const b2CircleShape circle = circleShape(radius);
    return castShape(circle, placeAt(center, 0), direction, distance, mask, false, out);
}

// ---- overlaps ----

int Physics::overlapShape(const b2Shape& shape, const b2Transform& at, LayerMask mask, bool firstOnly,
                          std::vector<Collider*>& out) {
    // Clears the list even when the area is then refused.
    startResults(out);
    b2AABB area;
    shape.ComputeAABB(&area, at, 0);
    if (!withinWorld(area)) return 0;
    grid_.queryBox(area, queryFilter(mask), [&](uint32_t id) {
        // The grid query is not broken off; later candidates just return at once. The collider
        // kept is the first one found, not the nearest.
        if (firstOnly && !out.empty()) return;
        const Proxy& p = proxies_[id];
        if (!b2TestOverlap(p.box, area)) return;
        // The grid and the box test only narrow the choice. This exact test decides, and counts
        // shapes closer than kTouching as overlapping.
        if (!shapesOverlap(*p.fixture->GetShape(), p.fixture->GetBody()->GetTransform(), shape, at)) return;
        Collider* c = slots_[p.slot].collider;
        // A collider made of several shapes has several proxies and may come up more than once,
        // but is listed once.
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    });
    if (debugDraw_) drawCast(&shape, at, {}, !out.empty());
    return static_cast<int>(out.size());
}

int Physics::overlapPointAll(Vec2 point, LayerMask mask, std::vector<Collider*>& out) {
    startResults(out);
    if (!withinWorld(point)) return 0;
    const b2Vec2 p = toB2(point);
    grid_.queryBox({p, p}, queryFilter(mask), [&](uint32_t id) {
        const Proxy& q = proxies_[id];
        // The cheap box test comes first. Box2D's TestPoint is false for edge shapes, so edge
        // colliders are not found by a point.
        if (!contains(q.box, p) || !q.fixture->TestPoint(p)) return;
        Collider* c = slots_[q.slot].collider;
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    });
    return static_cast<int>(out.size());
}

Collider* Physics::overlapPoint(Vec2 point, LayerMask mask) {
    // Gathers every collider at the point and returns the first in the order found, or null when
    // there is none.
    return overlapPointAll(point, mask, scratchColliders_) ? scratchColliders_[0] : nullptr;
}

Collider* Physics::overlapCircle(Vec2 center, float radius, LayerMask mask) {
    const b2CircleShape circle = circleShape(radius);
    return overlapShape(circle, placeAt(center, 0), mask, true, scratchColliders_) ? scratchColliders_[0] : nullptr;
}

int Physics::overlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider*>& out) {
    const b2CircleShape circle = circleShape(radius);
    return overlapShape(circle, placeAt(center, 0), mask, false, out);
}

Collider* Physics::overlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask) {
    const b2PolygonShape box = boxShape(size);
    return overlapShape(box, placeAt(center, angle), mask, true, scratchColliders_) ? scratchColliders_[0] : nullptr;
}

int Physics::overlapBoxAll(Vec2 center, Vec2 size, float angle, LayerMask mask, std::vector<Collider*>& out) {
    const b2PolygonShape box = boxShape(size);
    return overlapShape(box, placeAt(center, angle), mask, false, out);
}

}  // namespace rt
