#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <box2d/b2_collision.h>

#include "runtime/physics/RecyclingMap.h"

namespace rt {

/// The queries' broad phase: a uniform hash grid of proxy boxes. Short casts in a big level touch
/// one or two cells instead of walking Box2D's tree over every tile; boxes too big for the grid go
/// on a list that every query checks. Cells that empty are recycled, so bullets crossing fresh
/// ground allocate nothing in steady play.
class ColliderGrid {
public:
    static constexpr uint8_t solid = 1, trigger = 2;  ///< a proxy's kind
    /// The proxies a query wants: on one of `layers` (bit i = layer i) and of one of `kinds`. The
    /// grid keeps each proxy's layer bit and kind beside its visit stamp, so the many neighbours a
    /// query does not want (bullets passing bullets) are skipped without touching anything else.
    struct Filter {
        uint32_t layers = 0xFFFFFFFFu;
        uint8_t kinds = solid | trigger;
    };

    explicit ColliderGrid(float cellSize = 2.0f);

    /// `layerBit`: the bit of the proxy's layer (0: none); `kind`: solid or trigger.
    void insert(uint32_t id, const b2AABB& box, uint32_t layerBit, uint8_t kind);
    void remove(uint32_t id, const b2AABB& box);
    /// Moves a proxy; nothing to do while it stays in the same cells.
    void move(uint32_t id, const b2AABB& from, const b2AABB& to);
    /// A proxy's layer changed.
    void setLayerBit(uint32_t id, uint32_t layerBit) { marks_[id].layerBit = layerBit; }

    /// Calls visit(id) once for every proxy `filter` wants whose cells meet `box`.
    template <class F> void queryBox(const b2AABB& box, Filter filter, F&& visit);
    /// Calls visit(id) once for every proxy `filter` wants whose cells meet the segment a→b, nearer
    /// cells first. visit returns the fraction of the segment still worth searching (1 to see every proxy).
    template <class F> void querySegment(b2Vec2 a, b2Vec2 b, Filter filter, F&& visit);

private:
    struct Range {
        int x0, y0, x1, y1;
        bool operator==(const Range&) const = default;
        int64_t cells() const { return int64_t{x1 - x0 + 1} * (y1 - y0 + 1); }
    };
    static constexpr int64_t kMaxCellsPerProxy = 256;
    static constexpr size_t kCellCapacity = 16;  // ids a new cell has room for: its tiles and the movers passing
    static constexpr size_t kReservedCells = 1024;  // cells made up front: a level's tiles and movers

    int cellOf(float v) const { return static_cast<int>(std::floor(v * inverse_)); }
    Range range(const b2AABB& box) const {
        return {cellOf(box.lowerBound.x), cellOf(box.lowerBound.y), cellOf(box.upperBound.x), cellOf(box.upperBound.y)};
    }
    static uint64_t key(int x, int y) { return (uint64_t{static_cast<uint32_t>(x)} << 32) | static_cast<uint32_t>(y); }
    const std::vector<uint32_t>* find(int x, int y) const { return cells_.find(key(x, y)); }
    struct Mark {  // by id
        uint32_t stamp = 0;     // the last query that visited it
        uint32_t layerBit = 0;
        uint8_t kind = 0;
    };
    /// Whether `filter` wants the proxy and this query has not visited it yet.
    bool wanted(uint32_t id, Filter filter) {
        Mark& m = marks_[id];
        if (!(m.layerBit & filter.layers) || !(m.kind & filter.kinds) || m.stamp == stamp_) return false;
        m.stamp = stamp_;
        return true;
    }
    void nextStamp();
    void place(uint32_t id, const b2AABB& box);  // into its cells

    float cellSize_, inverse_;
    RecyclingMap<uint64_t, std::vector<uint32_t>> cells_;
    std::vector<uint32_t> oversized_;
    std::vector<Mark> marks_;
    uint32_t stamp_ = 0;
    b2AABB extent_{{0, 0}, {0, 0}};  // every inserted box lies inside
    bool empty_ = true;
};

template <class F> void ColliderGrid::queryBox(const b2AABB& box, Filter filter, F&& visit) {
    nextStamp();
    for (uint32_t id : oversized_)
        if (wanted(id, filter)) visit(id);
    if (empty_ || !b2TestOverlap(box, extent_)) return;
    const Range r = range(box);
    for (int x = r.x0; x <= r.x1; ++x)
        for (int y = r.y0; y <= r.y1; ++y)
            if (const auto* ids = find(x, y))
                for (uint32_t id : *ids)
                    if (wanted(id, filter)) visit(id);
}

template <class F> void ColliderGrid::querySegment(b2Vec2 a, b2Vec2 b, Filter filter, F&& visit) {
    nextStamp();
    float limit = 1.0f;
    for (uint32_t id : oversized_)
        if (wanted(id, filter)) limit = std::min(limit, visit(id));
    if (empty_) return;
    // Clip the segment to the occupied region so a long ray walks no empty cells.
    const b2Vec2 d = b - a;
    float t0 = 0, t1 = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float o = axis ? a.y : a.x, v = axis ? d.y : d.x;
        const float lo = axis ? extent_.lowerBound.y : extent_.lowerBound.x;
        const float hi = axis ? extent_.upperBound.y : extent_.upperBound.x;
        if (std::fabs(v) < 1e-12f) {
            if (o < lo || o > hi) return;
            continue;
        }
        float ta = (lo - o) / v, tb = (hi - o) / v;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    if (t0 > t1) return;
    const b2Vec2 start = a + t0 * d;
    int x = cellOf(start.x), y = cellOf(start.y);
    const b2Vec2 end = a + t1 * d;
    const int xEnd = cellOf(end.x), yEnd = cellOf(end.y);
    const int sx = d.x > 0 ? 1 : -1, sy = d.y > 0 ? 1 : -1;
    // Fractions of the segment at which it crosses the next vertical and horizontal cell lines.
    const float dtx = std::fabs(d.x) > 1e-12f ? cellSize_ / std::fabs(d.x) : INFINITY;
    const float dty = std::fabs(d.y) > 1e-12f ? cellSize_ / std::fabs(d.y) : INFINITY;
    float tx = std::fabs(d.x) > 1e-12f ? ((static_cast<float>(x + (sx > 0)) * cellSize_) - a.x) / d.x : INFINITY;
    float ty = std::fabs(d.y) > 1e-12f ? ((static_cast<float>(y + (sy > 0)) * cellSize_) - a.y) / d.y : INFINITY;
    float enter = t0;
    for (;;) {
        if (enter > limit) return;
        if (const auto* ids = find(x, y))
            for (uint32_t id : *ids)
                if (wanted(id, filter)) limit = std::min(limit, visit(id));
        if (x == xEnd && y == yEnd) return;
        if (tx < ty) {
            enter = tx;
            tx += dtx;
            x += sx;
        } else {
            enter = ty;
            ty += dty;
            y += sy;
        }
        if (enter > t1 + 1e-6f) return;
    }
}

}  // namespace rt
