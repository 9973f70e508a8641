/*
 * Draws a polyline as one strip per segment and, if asked, a fan of triangles at each inner joint.
 * Points are mapped to world space before anything is measured, so the width stays in world units
 * whatever the entity's scale. Segments do not share vertices, which is why a bend leaves a gap
 * for drawCorner to fill.
 */
#include "runtime/render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/core/Entity.h"
#include "runtime/render/RenderContext.h"

namespace rt {

void LineRenderer::setPosition(int index, Vec3 p) {
    // An index outside the list is ignored; the list does not grow.
    if (index >= 0 && index < positionCount()) points[static_cast<size_t>(index)] = p;
}

void LineRenderer::draw(RenderContext& context) const {
    if (points.size() < 2 || width <= 0) return;
    const Affine toWorld = useWorldSpace ? Affine{} : entity().localToWorld();
    for (size_t i = 1; i < points.size(); ++i) drawSegment(context, toWorld.apply(points[i - 1].xy()), toWorld.apply(points[i].xy()));
    if (numCornerVertices <= 0) return;
    // Only points with a neighbour on both sides get a fan, so four points give two and the line's
    // ends stay square.
    for (size_t i = 1; i + 1 < points.size(); ++i)
        drawCorner(context, toWorld.apply(points[i - 1].xy()), toWorld.apply(points[i].xy()), toWorld.apply(points[i + 1].xy()));
}

void LineRenderer::drawSegment(RenderContext& context, Vec2 from, Vec2 to) const {
    const Vec2 tileSize = texture ? texture.worldSize() : Vec2{};
    const float length = (to - from).length();
    // Plain lines end here, and so do sizes or lengths of zero, which the divisions and the tile
    // loop below could not take.
    if (tileSize.x <= 0 || tileSize.y <= 0 || length <= 0) {
        context.worldLine(from, to, width, color);
        return;
    }
    const Vec2 along = (to - from) / length;
    const Vec2 side = Vec2{-along.y, along.x} * (width * 0.5f);
    const float tile = width * tileSize.x / tileSize.y;
    for (float start = 0; start < length; start += tile) {
        const float end = std::min(start + tile, length);
        const Vec2 a = from + along * start, b = from + along * end;
        // The last tile is cut, not squeezed: a length of 2.5 with tiles of 1 ends in a quad 0.5
        // long that uses half the texture.
        context.spriteQuad(texture, {a - side, b - side, b + side, a + side}, color, false, false, {0, 0}, {(end - start) / tile, 1});
    }
}

// A fan on the outside of the turn, so a bent line has no notch; textured lines fill it with the
// middle of their texture.
void LineRenderer::drawCorner(RenderContext& context, Vec2 before, Vec2 joint, Vec2 after) const {
    const Vec2 in = (joint - before).normalized(), out = (after - joint).normalized();
    const float turn = in.x * out.y - in.y * out.x;
    // The cross product is also near zero when the line doubles back; the dot product tells that
    // case from a straight one.
    if (std::abs(turn) < 1e-6f && in.x * out.x + in.y * out.y > 0) return;  // straight on
    const float outside = turn > 0 ? -1.0f : 1.0f;  // the side the gap opens on
    // The outward normals of the two segments, as angles: (-d.y, d.x) turned to the outside.
    const float from = std::atan2(in.x * outside, -in.y * outside);
    // The difference of two angles can pass half a turn, and the loops below bring it back so that
    // the fan takes the short way. Going right and then up starts at -90 degrees and sweeps 90.
    float sweep = std::atan2(out.x * outside, -out.y * outside) - from;
    const float pi = std::numbers::pi_v<float>;
    while (sweep > pi) sweep -= 2 * pi;
    while (sweep < -pi) sweep += 2 * pi;
    const float radius = width * 0.5f;
    auto rim = [&](int k) {
        const float angle = from + sweep * static_cast<float>(k) / static_cast<float>(numCornerVertices);
        return joint + Vec2{std::cos(angle), std::sin(angle)} * radius;
    };
    const Vec2 middle{0.5f, 0.5f};
    for (int k = 0; k < numCornerVertices; ++k) {
        // The last corner is repeated, which makes a triangle out of a quad.
        const RenderContext::Quad wedge{{joint, rim(k), rim(k + 1), rim(k + 1)}};
        if (texture) context.spriteQuad(texture, wedge, color, false, false, middle, middle);
        else context.worldQuad(nullptr, wedge, RenderContext::Quad{{middle, middle, middle, middle}}, color);
    }
}

}  // namespace rt
