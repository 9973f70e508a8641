#pragma once
#include "runtime/ui/LayoutElement.h"
#include "runtime/core/Vector.h"

namespace rt {

/// A rectangle laid out in its parent's rectangle (or the canvas), in canvas units with y up:
/// the anchors are fractions of the parent, the pivot a fraction of this rectangle;
/// anchoredPosition places the pivot relative to the anchors, sizeDelta adds to the size the
/// anchors span. The entity's local scale scales the rectangle (and its children) about the pivot.
class RectTransform : public LayoutElement {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    struct Rect {
        Vec2 min{}, max{};
        Vec2 size() const { return max - min; }
        Vec2 center() const { return (min + max) * 0.5f; }
        bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    };

    /// This rectangle inside a parent rectangle (both in the same units).
    Rect layout(const Rect& parent) const;
    /// The rectangle of the last layout, in canvas units (y up from the canvas's bottom-left).
    const Rect& rect() const { return rect_; }

    /// The same rectangle in screen pixels: top-left corner (y down) and size.
    Vec2 screenTopLeft() const { return screenTopLeft_; }
    Vec2 screenSize() const { return screenSize_; }

    /// Moves the pivot to a point in canvas units, keeping the anchors (takes effect at the next
    /// layout, within the frame).
    void setPosition(Vec2 canvasPoint);
    /// Moves the pivot to a screen point: pixels from the bottom-left corner, y up, as the
    /// camera's worldToScreenPoint gives them (text over a spot of the world).
    void setScreenPosition(Vec2 screenPoint) { setPosition(screenPoint / scale_); }

private:
    friend class UiLayout;
    Rect rect_{};
    Rect parentRect_{};
    Vec2 screenTopLeft_{}, screenSize_{};
    float scale_ = 1;  // screen pixels per canvas unit
};

}  // namespace rt
