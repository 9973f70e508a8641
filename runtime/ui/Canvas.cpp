#include "runtime/ui/Canvas.h"

#include <cmath>

#include "runtime/ui/UiLayout.h"

namespace rt {

float Canvas::scaleFactor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blending in log space keeps a wide and a tall screen of the same area at the same scale.
    const float w = std::log2(screen.x / referenceResolution.x), h = std::log2(screen.y / referenceResolution.y);
    return std::exp2(w + (h - w) * matchWidthOrHeight);
}

void Canvas::onEnable() { UiLayout::of(world()).addCanvas(*this); }

void Canvas::onDisable() { UiLayout::of(world()).removeCanvas(*this); }

}  // namespace rt
