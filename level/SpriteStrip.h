#pragma once
#include "runtime/core/Color.h"
#include "runtime/core/Vector.h"
#include "runtime/render/Drawable.h"
#include "runtime/render/Sprite.h"

/// Draws its sprite side by side along the width of its entity's box, standing on the box's bottom,
/// the last copy cut at the box's right side: a spike strip as long as a map's rectangle makes it.
class SpriteStrip final : public rt::Drawable {
public:
    // Configured.
    rt::Sprite sprite;  ///< one piece of the strip
    rt::Color color;

    // Run-time state.
    rt::Vec2 size;      ///< of the box, units
    rt::Vec2 centre;    ///< of the box, in the entity's space

    void awake() override;
    void draw(rt::RenderContext& context) const override;
};
