/*
 * Turns an outline of points into polygons of at most eight corners for a ShapeSink. buildShapes
 * refuses outlines that enclose no area and brings the rest to counter-clockwise order, which
 * isConvex and triangulate need because they read turns from the sign of a cross product. A small
 * convex ring is then sent whole, and another one is cut into triangles first.
 */
#include "runtime/physics/PolygonCollider2D.h"

#include <algorithm>

#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"

namespace rt {
namespace {

constexpr int kMaxConvexPoints = 8;  // Box2D's polygon limit

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, positive for a counter-clockwise ring: the default unit square adds 0.5 per edge,
// 2 in all, and returns 1. Starting j at the last point counts the closing edge.
float signedArea(const std::vector<Vec2>& p) {
    float area = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) area += p[j].x * p[i].y - p[i].x * p[j].y;
    return area * 0.5f;
}

bool isConvex(const std::vector<Vec2>& ccw) {
    const size_t n = ccw.size();
    // A zero cross product passes, so extra points along a straight edge do not make the ring
    // concave.
    for (size_t i = 0; i < n; ++i)
        if (cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0) return false;
    return true;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so a vertex that merely
// touches a candidate ear blocks it.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon; false when the outline crosses itself.
bool triangulate(std::vector<Vec2> ring, std::vector<Vec2>& triangles) {
    // Each pass cuts one corner off the local copy, so n points end as n - 2 triangles: 10 points
    // give 8.
    while (ring.size() > 3) {
        const size_t n = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            const Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (cross(a, b, c) <= 0) continue;  // reflex or flat corner
            bool ear = true;
            for (size_t k = 0; k < n && ear; ++k)
                if (k != i && k != (i + 1) % n && k != (i + n - 1) % n && insideTriangle(ring[k], a, b, c)) ear = false;
            if (!ear) continue;
            triangles.insert(triangles.end(), {a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // Without an ear the ring would stop shrinking and the outer loop would never end.
        if (!clipped) return false;
    }
    triangles.insert(triangles.end(), ring.begin(), ring.end());
    return true;
}

}  // namespace

void PolygonCollider2D::buildShapes(const Affine& toBody, ShapeSink& sink) const {
    std::vector<Vec2> ring = points;
    const float area = ring.size() >= 3 ? signedArea(ring) : 0.0f;
    if (std::abs(area) < 1e-6f) {
        Log::error("PolygonCollider2D on \"" + entity().name() + "\": needs at least 3 points around an area");
        return;
    }
    if (area < 0) std::reverse(ring.begin(), ring.end());
    // The offset is added before toBody is applied, so it lies in the collider's local space.
    for (Vec2& p : ring) p += offset;
    // The buffer is fixed, so count must not exceed kMaxConvexPoints; the calls below pass at most
    // that many, or 3.
    auto emit = [&](const Vec2* local, int count) {
        Vec2 mapped[kMaxConvexPoints];
        for (int i = 0; i < count; ++i) mapped[i] = toBody.apply(local[i]);
        sink.polygon(mapped, count);
    };
    if (ring.size() <= static_cast<size_t>(kMaxConvexPoints) && isConvex(ring)) {
        emit(ring.data(), static_cast<int>(ring.size()));
        return;
    }
    std::vector<Vec2> triangles;
    if (!triangulate(ring, triangles)) {
        Log::error("PolygonCollider2D on \"" + entity().name() + "\": the outline crosses itself");
        return;
    }
    for (size_t i = 0; i < triangles.size(); i += 3) emit(&triangles[i], 3);
}

}  // namespace rt
