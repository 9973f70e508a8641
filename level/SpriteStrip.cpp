/*
 * Fills the width of a box with copies of one sprite. awake takes the box's size and offset once,
 * so later changes to the collider do not show.
 */
#include "level/SpriteStrip.h"

#include <algorithm>

#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/render/RenderContext.h"

void SpriteStrip::awake() {
    if (const auto* box = entity().get<rt::BoxCollider2D>()) {
        size = box->size;
        centre = box->offset;
    } else {
        rt::Log::warning("SpriteStrip on \"" + entity().name() + "\": its entity has no BoxCollider2D to fill");
    }
}

void SpriteStrip::draw(rt::RenderContext& context) const {
    if (!sprite) return;
    const rt::Vec2 piece = sprite.worldSize();
    // A piece without width would never advance the loop below.
    if (piece.x <= 0) return;
    const rt::Vec2 lo = centre - size * 0.5f;
    const float right = lo.x + size.x, top = lo.y + piece.y;
    const rt::Affine m = entity().localToWorld();
    for (float x = lo.x; x < right; x += piece.x) {
        const float to = std::min(x + piece.x, right);
        const rt::RenderContext::Quad corners{m.apply({x, lo.y}), m.apply({to, lo.y}), m.apply({to, top}), m.apply({x, top})};
        // The last copy shows only the part that fits: pieces 1 wide in a box 2.5 wide end with
        // one drawn to 0.5 of its texture width.
        context.spriteQuad(sprite, corners, color, false, false, {0, 0}, {(to - x) / piece.x, 1});
    }
}
