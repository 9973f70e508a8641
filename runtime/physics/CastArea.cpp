/*
 * Collects the colliders near an area with one grid query, then tests rays against that short
 * list. raycastAll finds nothing before gather has run, and the fixture pointers it stores are
 * usable only until those colliders are rebuilt or removed. A ray with either end outside the area
 * goes to Physics with the same mask, and the ignored entity's hits are dropped afterwards.
 */
#include "runtime/physics/CastArea.h"

#include <algorithm>

#include <box2d/b2_fixture.h>

#include "runtime/core/Entity.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/RaySegment.h"
#include "runtime/physics/WorldLimits.h"

namespace rt {
namespace {
constexpr size_t kReservedCandidates = 64;  // a box among slopes, planks and enemies, with room to spare
}  // namespace

CastArea::CastArea() { candidates_.reserve(kReservedCandidates); }

void CastArea::gather(Physics& physics, const Bounds2D& area, LayerMask mask, const Entity* ignore) {
    physics_ = &physics;
    area_ = {{area.min.x, area.min.y}, {area.max.x, area.max.y}};
    mask_ = mask;
    ignore_ = ignore;
    candidates_.clear();
    if (!withinWorld(area.min) || !withinWorld(area.max)) {
        area_ = {{1, 1}, {0, 0}};  // holds no point: every ray goes through Physics
        return;
    }
    physics.grid_.queryBox(area_, physics.queryFilter(mask), [&](uint32_t id) {
        const Physics::Proxy& p = physics.proxies_[id];
        // The grid reports proxies whose cells meet the area, so the boxes themselves still have
        // to be compared.
        if (p.entity == ignore || !b2TestOverlap(p.box, area_)) return;
        candidates_.push_back({p.box, p.fixture, physics.slots_[p.slot].collider});
    });
}

void CastArea::clear() {
    physics_ = nullptr;
    candidates_.clear();
}

bool CastArea::inside(Vec2 p) const {
    return p.x >= area_.lowerBound.x && p.x <= area_.upperBound.x && p.y >= area_.lowerBound.y &&
           p.y <= area_.upperBound.y;
}

int CastArea::raycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit>& out) {
    out.clear();
    if (!physics_) return 0;
    const Vec2 to = RaySegment::end(origin, direction, distance);
    // A box is convex: with both ends inside, the whole ray is inside, and the gathered list
    // covers everything it can meet.
    if (!inside(origin) || !inside(to)) {
        physics_->raycastAll(origin, direction, distance, mask_, out);
        std::erase_if(out, [this](const RaycastHit& h) { return &h.collider->entity() == ignore_; });
        return static_cast<int>(out.size());
    }
    // A ray without length has no direction to test along, so it hits nothing.
    if (origin == to) return 0;
    const RaySegment ray({origin.x, origin.y}, {to.x, to.y});
    const bool startInside = physics_->queriesStartInColliders;
    for (const Candidate& c : candidates_) {
        float fraction;
        Vec2 normal;
        if (ray.meetsBox(c.box) && ray.meetsShape(c.box, *c.fixture, startInside, fraction, normal))
            out.push_back(ray.hit(fraction, normal, c.collider));
    }
    // Hits were pushed in gather order, which says nothing about their distance along the ray.
    Physics::sortAndMerge(out);
    if (physics_->debugDraw_) {
        b2Transform at;
        at.Set({origin.x, origin.y}, 0);
        physics_->drawCast(nullptr, at, to - origin, !out.empty());
    }
    return static_cast<int>(out.size());
}

}  // namespace rt
