/*
 * Draws one sprite frame with its picture slid sideways by textureOffsetX. The frame can be one
 * region of a larger sheet, so the wrap is made by splitting the world quad in two at a seam, not
 * by letting UVs run past the frame's edges.
 */
#include "player/camera/ScrollingSpriteRenderer.h"

#include <cmath>

#include "runtime/core/Entity.h"
#include "runtime/render/RenderContext.h"
#include "runtime/render/SpriteSheet.h"
#include "runtime/render/TextureCache.h"

void ScrollingSpriteRenderer::draw(rt::RenderContext& context) const {
    if (!sprite) return;
    const rt::SpriteFrame& f = sprite.data();
    const rt::Vec2 size = sprite.worldSize();
    const rt::Vec2 lo{-f.pivot.x * size.x, -f.pivot.y * size.y};
    const rt::Vec2 hi = lo + size;
    const rt::Affine m = entity().localToWorld();
    const auto quad = [&](float x0, float x1) {
        return rt::RenderContext::Quad{m.apply({x0, lo.y}), m.apply({x1, lo.y}), m.apply({x1, hi.y}), m.apply({x0, hi.y})};
    };
    const rt::Texture* t = context.textures().file(sprite.sheet->imagePath());
    if (!t) {
        context.worldQuad(nullptr, quad(lo.x, hi.x), rt::RenderContext::kFullUv, color);
        return;
    }
    const float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
    const float u0 = static_cast<float>(f.x) / w, u1 = static_cast<float>(f.x + f.w) / w;
    const float vTop = static_cast<float>(f.y) / h, vBottom = static_cast<float>(f.y + f.h) / h;
    const auto uv = [&](float from, float to) {
        return rt::RenderContext::Quad{rt::Vec2{from, vBottom}, rt::Vec2{to, vBottom}, rt::Vec2{to, vTop}, rt::Vec2{from, vTop}};
    };
    // The picture from the offset to the frame's right edge, then its left part after the seam.
    const float shift = textureOffsetX - std::floor(textureOffsetX);
    // With shift 0.25, lo.x -2 and size.x 4 the seam is at -2 + 0.75 * 4 = 1: the first three
    // units show the frame from a quarter on, the last unit its first quarter.
    const float seam = lo.x + (1 - shift) * size.x;
    const float uShift = u0 + shift * (u1 - u0);
    context.worldQuad(t->texture, quad(lo.x, seam), uv(uShift, u1), color);
    // At shift 0 the seam equals hi.x, so a second quad would have no width.
    if (shift > 0) context.worldQuad(t->texture, quad(seam, hi.x), uv(u0, uShift), color);
}
