/*
 * Files proxy ids under the grid cells their boxes cover, with very large boxes on a separate
 * list. The grid does not store the boxes: remove and move work out the cells again, so callers
 * must pass the box the proxy was last placed with.
 */
#include "runtime/physics/ColliderGrid.h"

#include <algorithm>

namespace rt {

ColliderGrid::ColliderGrid(float cellSize) : cellSize_(cellSize), inverse_(1.0f / cellSize) {
    cells_.reserve(kReservedCells, [](std::vector<uint32_t>& ids) { ids.reserve(kCellCapacity); });
}

void ColliderGrid::nextStamp() {
    if (++stamp_ == 0) {  // wrapped: old stamps could match again
        for (Mark& m : marks_) m.stamp = 0;
        // Fresh marks hold 0, so a query running with stamp 0 would take them for visited.
        stamp_ = 1;
    }
}

void ColliderGrid::insert(uint32_t id, const b2AABB& box, uint32_t layerBit, uint8_t kind) {
    if (id >= marks_.size()) marks_.resize(id + 1);
    marks_[id].layerBit = layerBit;
    marks_[id].kind = kind;
    place(id, box);
}

void ColliderGrid::place(uint32_t id, const b2AABB& box) {
    const Range r = range(box);
    // With cells of 2, a box from 0 to 31 on both axes covers 16 x 16 = 256 cells and still fits;
    // up to 32 it covers 17 x 17 = 289.
    if (r.cells() > kMaxCellsPerProxy) {
        oversized_.push_back(id);
        return;
    }
    // The extent covers whole cells, so a proxy moving within its cells stays inside it.
    const b2AABB cells{{static_cast<float>(r.x0) * cellSize_, static_cast<float>(r.y0) * cellSize_},
                       {static_cast<float>(r.x1 + 1) * cellSize_, static_cast<float>(r.y1 + 1) * cellSize_}};
    if (empty_) {
        extent_ = cells;
        empty_ = false;
    } else {
        // The extent only grows; after removals it may span empty ground, which costs queries time
        // but no hits.
        extent_.Combine(cells);
    }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int y = r.y0; y <= r.y1; ++y) {
            auto [ids, fresh] = cells_.obtain(key(x, y));
            if (fresh && ids.capacity() == 0) ids.reserve(kCellCapacity);
            ids.push_back(id);
        }
}

void ColliderGrid::remove(uint32_t id, const b2AABB& box) {
    const Range r = range(box);
    if (r.cells() > kMaxCellsPerProxy) {
        std::erase(oversized_, id);
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int y = r.y0; y <= r.y1; ++y) {
            auto* ids = cells_.find(key(x, y));
            if (!ids) continue;
            auto at = std::find(ids->begin(), ids->end(), id);
            // Order within a cell carries no meaning, so the last id can fill the gap.
            if (at != ids->end()) {
                *at = ids->back();
                ids->pop_back();
            }
            if (ids->empty()) cells_.erase(key(x, y));
        }
}

void ColliderGrid::move(uint32_t id, const b2AABB& from, const b2AABB& to) {
    const Range a = range(from), b = range(to);
    if (a == b) return;
    remove(id, from);
    place(id, to);
}

}  // namespace rt
