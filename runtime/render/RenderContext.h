#pragma once
#include <SDL.h>

#include <array>
#include <vector>

#include "runtime/core/Color.h"
#include "runtime/core/Vector.h"

namespace rt {

class TextureCache;
class TextCache;
struct Sprite;

/// What drawing code draws with during one frame: the camera's projection and quads batched by
/// texture into as few SDL_RenderGeometry calls as the draw order allows.
class RenderContext {
public:
    /// Corners in order bottom-left, bottom-right, top-right, top-left.
    using Quad = std::array<Vec2, 4>;

    RenderContext(SDL_Renderer* renderer, TextureCache& textures, TextCache& text)
        : renderer_(renderer), textures_(textures), text_(text) {}

    SDL_Renderer* sdl() const { return renderer_; }
    TextureCache& textures() const { return textures_; }
    TextCache& text() const { return text_; }

    /// Looks from `eye` with `halfHeight` world units above and below onto `output` pixels.
    void setView(Vec2 eye, float halfHeight, Vec2 output);
    Vec2 output() const { return output_; }
    /// World point to pixels (top-left origin, y down).
    Vec2 toPixels(Vec2 world) const { return {(world.x - eye_.x) * scale_ + output_.x * 0.5f, output_.y * 0.5f - (world.y - eye_.y) * scale_}; }
    /// The world rectangle in view: lower-left and upper-right corners.
    Vec2 viewMin() const { return viewMin_; }
    Vec2 viewMax() const { return viewMax_; }

    /// A quad in world units; `uv` are texture coordinates 0..1 for the same corners. No texture
    /// draws a plain colour.
    void worldQuad(SDL_Texture* texture, const Quad& corners, const Quad& uv, Color color);
    /// The same in pixels (UI, overlay).
    void pixelQuad(SDL_Texture* texture, const Quad& corners, const Quad& uv, Color color);
    /// A plain rectangle in pixels from its top-left corner.
    void pixelRect(Vec2 topLeft, Vec2 size, Color color);
    /// A sprite frame over a quad in world units; a frame whose image is missing draws plain.
    /// `partMin`..`partMax` pick a part of the frame (fractions, x right, y up).
    void spriteQuad(const Sprite& sprite, const Quad& corners, Color color, bool flipX, bool flipY, Vec2 partMin = {0, 0},
                    Vec2 partMax = {1, 1});
    /// A line of `width` world units.
    void worldLine(Vec2 from, Vec2 to, float width, Color color);
    /// Sends the batched quads to SDL (before drawing anything by other means).
    void flush();

    /// Texture coordinates of a whole texture.
    static constexpr Quad kFullUv{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};

private:
    void copyRect(SDL_Texture* texture, const Quad& corners, const Quad& uv, Color color);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextCache& text_;
    Vec2 eye_{}, output_{1280, 720}, viewMin_{}, viewMax_{};
    float scale_ = 72;  // pixels per world unit
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace rt
