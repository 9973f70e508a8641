#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/Vector.h"

namespace rt {

/// The root of a UI tree, laid out for `referenceResolution` and scaled to the screen: the scale
/// blends the width and height ratios (0 follows the width, 1 the height). Canvases draw over the
/// world in ascending `sortingOrder`.
class Canvas : public Behaviour {
public:
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    /// Screen pixels per canvas unit for a screen of `screen` pixels.
    float scaleFactor(Vec2 screen) const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace rt
