#pragma once
#include <vector>

#include "runtime/ui/Selectable.h"
#include "runtime/ui/SlideDirection.h"
#include "runtime/ui/UiAction.h"

namespace rt {

/// A handle of `size` (0..1 of the bar) at `value` (0..1), dragged along the bar or stepped with
/// the arrows; `numberOfSteps` above 1 snaps the value. A change runs onValueChanged with the
/// value as the argument (unless the action gives its own).
class Scrollbar : public Selectable {
public:
    float value = 0;
    float size = 0.2f;
    int numberOfSteps = 0;
    SlideDirection direction = SlideDirection::LeftToRight;
    EntityRef handleRect;
    std::vector<UiAction> onValueChanged;

    /// Sets the value (clamped and snapped); runs onValueChanged if it changed.
    void SetValue(float v);

    bool onMove(Vec2 direction) override;
    void onPointerDown(const UiPointerEvent& e) override;
    void onDrag(const UiPointerEvent& e) override;
    void update() override;

private:
    float grabOffset_ = 0;  // where along the handle the pointer took it, 0..1 of the bar
};

}  // namespace rt
