/*
 * Computes a box collider's axis-aligned world box from its entity's current transform; another
 * shape gives its own bounds.
 */
#include "player/camera/TargetBounds.h"

#include <algorithm>

#include "runtime/core/Entity.h"
#include "runtime/physics/BoxCollider2D.h"

rt::Bounds2D currentBounds(const rt::Collider& collider) {
    const auto* box = dynamic_cast<const rt::BoxCollider2D*>(&collider);
    if (!box) return collider.bounds();
    const rt::Affine toWorld = box->entity().localToWorld();
    const rt::Vec2 half = box->size * 0.5f, c = box->offset;
    // A turned box can have its extremes at any corner, so all four are measured: a 2 by 2 box at
    // 45 degrees spans about 2.83 each way.
    const rt::Vec2 corners[4] = {toWorld.apply({c.x - half.x, c.y - half.y}), toWorld.apply({c.x + half.x, c.y - half.y}),
                                 toWorld.apply({c.x + half.x, c.y + half.y}), toWorld.apply({c.x - half.x, c.y + half.y})};
    rt::Bounds2D b{corners[0], corners[0]};
    for (const rt::Vec2& p : corners) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}
