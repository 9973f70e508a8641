/*
 * Turns quads in world units or pixels into SDL draw calls. World drawing is projected with the
 * view stored by setView and then joins pixel drawing in pixelQuad, which copies upright
 * rectangles at once and gathers the rest as triangles while the texture stays the same. A copy
 * flushes the waiting triangles first, so the picture keeps the order of the calls. Triangles
 * still waiting reach SDL only through flush, so a caller flushes before ending the picture,
 * switching the render target or drawing through SDL itself.
 */
#include "runtime/render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/Sprite.h"
#include "runtime/render/SpriteSheet.h"
#include "runtime/render/TextureCache.h"

namespace rt {

// An eye at the origin with a halfHeight of 5 on 1280x720 gives 72 pixels per unit and a view from
// about (-8.9, -5) to (8.9, 5). A height of zero or less falls back to a scale of 1. Waiting
// triangles are unaffected, as they are already in pixels.
void RenderContext::setView(Vec2 eye, float halfHeight, Vec2 output) {
    eye_ = eye;
    output_ = output;
    scale_ = halfHeight > 0 ? output.y / (2 * halfHeight) : 1.0f;
    const Vec2 half = output / (2 * scale_);
    viewMin_ = eye - half;
    viewMax_ = eye + half;
}

void RenderContext::worldQuad(SDL_Texture* texture, const Quad& corners, const Quad& uv, Color color) {
    pixelQuad(texture, {toPixels(corners[0]), toPixels(corners[1]), toPixels(corners[2]), toPixels(corners[3])}, uv, color);
}

namespace {

// Within a hundredth of a pixel (or texel fraction): a half turn about y leaves float dust.
bool axisAligned(const RenderContext::Quad& q) {
    const auto same = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    return same(q[0].y, q[1].y) && same(q[1].x, q[2].x) && same(q[2].y, q[3].y) && same(q[3].x, q[0].x);
}

}  // namespace

void RenderContext::pixelQuad(SDL_Texture* texture, const Quad& corners, const Quad& uv, Color color) {
    // Upright rectangles (nearly everything) go as plain copies: far faster than triangles in the
    // software renderer, and whole-pixel edges leave no seams between tiles.
    if (axisAligned(corners) && axisAligned(uv)) {
        copyRect(texture, corners, uv, color);
        return;
    }
    // flush sets batchTexture_ to null, so the new texture is stored after it.
    if (texture != batchTexture_) flush();
    batchTexture_ = texture;
    const SDL_Color c{Color::toByte(color.r), Color::toByte(color.g), Color::toByte(color.b), Color::toByte(color.a)};
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({{corners[i].x, corners[i].y}, c, {uv[i].x, uv[i].y}});
    // Two triangles share the diagonal from corner 0 to corner 2; the second quad of a batch has
    // base 4 and adds 4, 5, 6, 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void RenderContext::copyRect(SDL_Texture* texture, const Quad& corners, const Quad& uv, Color color) {
    flush();
    // Each edge is rounded on its own, so neighbours sharing an edge at 10.4 both put it at 10. A
    // rectangle from 10.1 to 10.4 collapses and draws nothing.
    const auto px = [](float v) { return static_cast<int>(std::lround(v)); };
    const int x0 = px(std::min(corners[0].x, corners[2].x)), x1 = px(std::max(corners[0].x, corners[2].x));
    const int y0 = px(std::min(corners[0].y, corners[2].y)), y1 = px(std::max(corners[0].y, corners[2].y));
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    const Uint8 r = Color::toByte(color.r), g = Color::toByte(color.g), b = Color::toByte(color.b), a = Color::toByte(color.a);
    if (!texture) {
        SDL_SetRenderDrawColor(renderer_, r, g, b, a);
        SDL_RenderFillRect(renderer_, &dst);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // corners[3] is the top-left corner on screen; the picture is mirrored where its texture
    // coordinates run backwards against the screen's axes.
    const bool screenMirrorX = corners[2].x < corners[3].x, screenMirrorY = corners[0].y < corners[3].y;
    // A half-turned quad with plain coordinates is mirrored on both axes; where quad and
    // coordinates both run backwards, the two cancel out.
    const bool mirrorX = (uv[2].x < uv[3].x) != screenMirrorX, mirrorY = (uv[0].y < uv[3].y) != screenMirrorY;
    const float u0 = std::min(uv[2].x, uv[3].x), u1 = std::max(uv[2].x, uv[3].x);
    const float v0 = std::min(uv[0].y, uv[3].y), v1 = std::max(uv[0].y, uv[3].y);
    const SDL_Rect src{px(u0 * static_cast<float>(tw)), px(v0 * static_cast<float>(th)), px((u1 - u0) * static_cast<float>(tw)),
                       px((v1 - v0) * static_cast<float>(th))};
    // SDL keeps both settings on the texture for later draws, so each copy sets them afresh.
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0) SDL_RenderCopy(renderer_, texture, &src, &dst);
    else SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void RenderContext::pixelRect(Vec2 topLeft, Vec2 size, Color color) {
    pixelQuad(nullptr, {Vec2{topLeft.x, topLeft.y + size.y}, topLeft + size, Vec2{topLeft.x + size.x, topLeft.y}, topLeft}, kFullUv, color);
}

void RenderContext::spriteQuad(const Sprite& sprite, const Quad& corners, Color color, bool flipX, bool flipY, Vec2 partMin, Vec2 partMax) {
    const Texture* t = textures_.file(sprite.sheet->imagePath());
    if (!t) {
        worldQuad(nullptr, corners, kFullUv, color);
        return;
    }
    const SpriteFrame& f = sprite.data();
    const float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
    float u0 = static_cast<float>(f.x) / w, u1 = static_cast<float>(f.x + f.w) / w;
    float vTop = static_cast<float>(f.y) / h, vBottom = static_cast<float>(f.y + f.h) / h;
    // Swapping before the part is cut makes partMin and partMax count on the flipped picture: with
    // u from 0.25 to 0.375 and flipX, the left half runs from 0.375 to 0.3125.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);
    const float left = u0 + (u1 - u0) * partMin.x, right = u0 + (u1 - u0) * partMax.x;
    const float bottom = vBottom + (vTop - vBottom) * partMin.y, top = vBottom + (vTop - vBottom) * partMax.y;
    worldQuad(t->texture, corners, {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}}, color);
}

void RenderContext::worldLine(Vec2 from, Vec2 to, float width, Color color) {
    // The line's direction turned a quarter left, half the width long: from (0, 0) to (4, 0) with
    // width 0.2 it is (0, 0.1), so from - side is the bottom-left corner.
    const Vec2 side = Vec2(from.y - to.y, to.x - from.x).normalized() * (width * 0.5f);
    worldQuad(nullptr, {from - side, to - side, to + side, from + side}, kFullUv, color);
}

void RenderContext::flush() {
    if (!indices_.empty()) {
        if (batchTexture_) {  // copies may have tinted it; geometry carries its own colours
            SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
            SDL_SetTextureAlphaMod(batchTexture_, 255);
        }
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

}  // namespace rt
