#include "runtime/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/render/RenderContext.h"
#include "runtime/render/SpriteSheet.h"
#include "runtime/render/TextureCache.h"
#include "runtime/ui/UiLayout.h"

namespace rt {

namespace {

// A point of the rectangle in 0..1 (y down) to pixels and texture coordinates.
struct Mapping {
    Vec2 topLeft, size, uvMin, uvMax;
    Vec2 pixel(Vec2 f) const { return {topLeft.x + f.x * size.x, topLeft.y + f.y * size.y}; }
    Vec2 uv(Vec2 f) const { return {uvMin.x + f.x * (uvMax.x - uvMin.x), uvMin.y + f.y * (uvMax.y - uvMin.y)}; }
};

// Where a ray from the centre at `angle` (radians, clockwise from up, y down) leaves the unit square.
Vec2 squareEdge(float angle) {
    const Vec2 d{std::sin(angle), -std::cos(angle)};
    const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return {0.5f + d.x * t, 0.5f + d.y * t};
}

}  // namespace

void Image::drawUi(RenderContext& context, const UiNode& node) const {
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;
    SDL_Texture* texture = nullptr;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    if (sprite) {
        if (const Texture* t = context.textures().file(sprite.sheet->imagePath())) {
            const SpriteFrame& f = sprite.data();
            texture = t->texture;
            uvMin = {static_cast<float>(f.x) / static_cast<float>(t->width), static_cast<float>(f.y) / static_cast<float>(t->height)};
            uvMax = {static_cast<float>(f.x + f.w) / static_cast<float>(t->width), static_cast<float>(f.y + f.h) / static_cast<float>(t->height)};
        }
    }
    const Color c = finalColor(node);
    if (fillMethod == FillMethod::Radial360 && fill < 1) {
        drawRadial(context, node, texture, uvMin, uvMax, c);
        return;
    }
    Vec2 lo{0, 0}, hi{1, 1};
    if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == 1) lo.x = 1 - fill;
        else hi.x = fill;
    }
    const Mapping m{node.topLeft, node.size, uvMin, uvMax};
    const Vec2 bl{lo.x, hi.y}, br{hi.x, hi.y}, tr{hi.x, lo.y}, tl{lo.x, lo.y};
    context.pixelQuad(texture, {m.pixel(bl), m.pixel(br), m.pixel(tr), m.pixel(tl)}, {m.uv(bl), m.uv(br), m.uv(tr), m.uv(tl)}, c);
}

void Image::drawRadial(RenderContext& context, const UiNode& node, SDL_Texture* texture, Vec2 uvMin, Vec2 uvMax, Color c) const {
    constexpr float kQuarter = std::numbers::pi_v<float> / 2;
    // Origins 0 bottom, 1 right, 2 top, 3 left, as angles clockwise from straight up.
    const float start = static_cast<float>((6 - ((fillOrigin % 4) + 4) % 4) % 4) * kQuarter;
    const float sweep = std::clamp(fillAmount, 0.0f, 1.0f) * 4 * kQuarter;
    const Mapping m{node.topLeft, node.size, uvMin, uvMax};
    const Vec2 centre{0.5f, 0.5f};
    // Between two corners of the square its edge is straight, so one triangle per stretch is exact.
    float from = 0;
    float corner = kQuarter - std::fmod(start + kQuarter / 2, kQuarter);
    while (from < sweep) {
        const float to = std::min(sweep, corner);
        const Vec2 a = squareEdge(start + from), b = squareEdge(start + to);
        context.pixelQuad(texture, {m.pixel(centre), m.pixel(a), m.pixel(b), m.pixel(b)}, {m.uv(centre), m.uv(a), m.uv(b), m.uv(b)}, c);
        from = to;
        corner += kQuarter;
    }
}

}  // namespace rt
