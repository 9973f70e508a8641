#pragma once
#include <vector>

#include "runtime/ui/Selectable.h"
#include "runtime/ui/SlideDirection.h"
#include "runtime/ui/UiAction.h"

namespace rt {

/// A value between minValue and maxValue set by dragging along the slider's rectangle or by the
/// arrows along its direction while selected. It stretches `fillRect` up to the value and puts
/// `handleRect` at it (both RectTransforms, by their anchors); a change runs onValueChanged with
/// the new value as the argument (unless the action gives its own).
class Slider : public Selectable {
public:
    float minValue = 0, maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    SlideDirection direction = SlideDirection::LeftToRight;
    EntityRef fillRect;
    EntityRef handleRect;
    std::vector<UiAction> onValueChanged;

    /// Sets the value (clamped, rounded with wholeNumbers); runs onValueChanged if it changed.
    void SetValue(float v);
    /// The value as 0..1 of the range.
    float normalizedValue() const;

    bool onMove(Vec2 direction) override;
    void onPointerDown(const UiPointerEvent& e) override;
    void onDrag(const UiPointerEvent& e) override;
    /// Places the fill and handle after the frame's Routines, so a value set by one shows at once.
    void lateUpdate() override;

private:
    void setFromPointer(const UiPointerEvent& e);
};

}  // namespace rt
