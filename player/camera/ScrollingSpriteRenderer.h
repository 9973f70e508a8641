#pragma once
#include "runtime/core/Color.h"
#include "runtime/render/Drawable.h"
#include "runtime/render/Sprite.h"

/// Draws one sprite like a sprite renderer, with its picture slid sideways inside the frame and
/// wrapped round: the moving texture of parallax layers and water.
class ScrollingSpriteRenderer final : public rt::Drawable {
public:
    rt::Sprite sprite;
    rt::Color color;
    float textureOffsetX = 0;  ///< share of the frame's width the picture is slid left; wraps at 1

    void draw(rt::RenderContext& context) const override;
};
