#include "runtime/render/SpriteRenderer.h"

#include <cmath>

#include "runtime/core/Entity.h"
#include "runtime/render/RenderContext.h"
#include "runtime/render/SpriteSheet.h"

namespace rt {

void SpriteRenderer::draw(RenderContext& context) const {
    if (!sprite) return;
    const SpriteFrame& f = sprite.data();
    const Vec2 size = sprite.worldSize();
    // Flipping mirrors about the pivot, as the frame's art is laid out around it.
    const Vec2 pivot{flipX ? 1 - f.pivot.x : f.pivot.x, flipY ? 1 - f.pivot.y : f.pivot.y};
    const Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
    const Affine m = entity().localToWorld();
    // With an offset o the frame's part o..1 shows first, then 0..o: up to two pieces per axis.
    const auto wrap = [](float v) { return v - std::floor(v); };
    const float ox = wrap(textureOffset.x), oy = wrap(textureOffset.y);
    const float xs[] = {0, 1 - ox, 1}, ys[] = {0, 1 - oy, 1};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const Vec2 a{lo.x + size.x * xs[i], lo.y + size.y * ys[j]}, b{lo.x + size.x * xs[i + 1], lo.y + size.y * ys[j + 1]};
            const Vec2 partMin{wrap(xs[i] + ox), wrap(ys[j] + oy)};
            const Vec2 partMax{partMin.x + (xs[i + 1] - xs[i]), partMin.y + (ys[j + 1] - ys[j])};
            context.spriteQuad(sprite, {m.apply(a), m.apply({b.x, a.y}), m.apply(b), m.apply({a.x, b.y})}, color, flipX, flipY, partMin, partMax);
        }
}

}  // namespace rt
