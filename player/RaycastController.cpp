/*
 * Works out where a box mover's rays start and how far apart they are. Both answers come from
 * innerBounds, so they agree on the skin. The origins go stale as soon as the box moves, and the
 * spacing when its size changes.
 */
#include "player/RaycastController.h"

#include <algorithm>
#include <string>

#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/physics/BoxCollider2D.h"

void RaycastController::awake() {
    if (!boxcollider) boxcollider = entity().get<rt::BoxCollider2D>();
}

void RaycastController::start() { CalculateRaySpacing(); }

bool RaycastController::UpdateRaycastOrigins() {
    rt::Vec2 min, max;
    if (!innerBounds(min, max)) return false;
    raycastOrigins.bottomLeft = {min.x, min.y};
    raycastOrigins.bottomRight = {max.x, min.y};
    raycastOrigins.topLeft = {min.x, max.y};
    raycastOrigins.topRight = {max.x, max.y};
    return true;
}

bool RaycastController::CalculateRaySpacing() {
    rt::Vec2 min, max;
    if (!innerBounds(min, max)) return false;
    // At least two rays, one per edge, which also keeps the divisors below from being zero. An
    // inner height of 1 with 4 rays has 3 gaps of about 0.333.
    horizontalRayCount = std::max(horizontalRayCount, 2);
    verticalRayCount = std::max(verticalRayCount, 2);
    horizontalRaySpacing = (max.y - min.y) / static_cast<float>(horizontalRayCount - 1);
    verticalRaySpacing = (max.x - min.x) / static_cast<float>(verticalRayCount - 1);
    return true;
}

// On failure min and max stay untouched, so callers must test the result before using them.
bool RaycastController::innerBounds(rt::Vec2& min, rt::Vec2& max) {
    if (!boxcollider) {
        if (!reportedMissingBox_)
            rt::Log::error("\"" + entity().name() + "\": a raycast mover needs a BoxCollider2D on its entity");
        reportedMissingBox_ = true;
        return false;
    }
    // Read from the entity's transform rather than the physics sync, so a box moved twice in one
    // frame (a platform carrying it, then its own move) casts from where it really is.
    const rt::Affine toWorld = boxcollider->entity().localToWorld();
    const rt::Vec2 half = boxcollider->size * 0.5f;
    const rt::Vec2 c = boxcollider->offset;
    min = max = toWorld.apply(c - half);
    // All four corners are transformed because rotation or a negative scale, as when the player
    // turns round, can make any of them the lowest or leftmost.
    for (rt::Vec2 corner : {rt::Vec2{c.x + half.x, c.y - half.y}, c + half, rt::Vec2{c.x - half.x, c.y + half.y}}) {
        const rt::Vec2 p = toWorld.apply(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    const rt::Vec2 skin{skinWidth, skinWidth};
    min += skin;
    max -= skin;
    return true;
}
