#pragma once
#include "runtime/core/Color.h"
#include "runtime/render/Drawable.h"
#include "runtime/render/Sprite.h"

namespace rt {

/// Draws one sprite at its entity, placed by the frame's pivot, tinted by `color`, optionally
/// mirrored. Inherits `sortingLayer` and `sortingOrder`.
class SpriteRenderer : public Drawable {
public:
    Sprite sprite;
    Color color;
    bool flipX = false, flipY = false;
    /// Scrolls the picture inside its frame, wrapping around (fractions of the frame): parallax
    /// backgrounds and flowing water set it every frame.
    Vec2 textureOffset{};

    void draw(RenderContext& context) const override;
};

}  // namespace rt
