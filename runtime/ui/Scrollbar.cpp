/*
 * Turns presses, drags and arrows into a value and shows it through the handle's anchors. Pointer
 * and arrow input both end in SetValue, which runs the actions on a change. update() places the
 * handle from the fields each time, so a value assigned directly shows too.
 */
#include "runtime/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Entity.h"
#include "runtime/ui/RectTransform.h"

namespace rt {

void Scrollbar::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Five steps have four gaps: 0.3 x 4 = 1.2 rounds to 1, giving 0.25.
    if (numberOfSteps > 1) v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    if (v == value) return;
    value = v;
    UiAction::runAll(onValueChanged, "Scrollbar", entity(), value);
}

bool Scrollbar::onMove(Vec2 arrow) {
    const int step = slideStep(direction, arrow);
    if (step == 0 || !isInteractable()) return false;
    SetValue(value + static_cast<float>(step) * (numberOfSteps > 1 ? 1.0f / static_cast<float>(numberOfSteps - 1) : 0.1f));
    return true;
}

void Scrollbar::onPointerDown(const UiPointerEvent& e) {
    Selectable::onPointerDown(e);
    const RectTransform* r = entity().get<RectTransform>();
    if (!r || !isInteractable()) return;
    const float at = slidePosition(direction, r->screenTopLeft(), r->screenSize(), e.pixel);
    // The handle's start travels over 1 - size: value 0.5 and size 0.2 put it at 0.4.
    const float handleStart = value * (1 - size);
    // Grabbing the handle keeps the grip; a press beside it centres the handle there.
    grabOffset_ = at >= handleStart && at <= handleStart + size ? at - handleStart : size * 0.5f;
    onDrag(e);
}

void Scrollbar::onDrag(const UiPointerEvent& e) {
    const RectTransform* r = entity().get<RectTransform>();
    // A handle filling the bar has no travel, and 1 - size would divide by zero.
    if (!r || !isInteractable() || size >= 1) return;
    const float at = slidePosition(direction, r->screenTopLeft(), r->screenSize(), e.pixel);
    SetValue((at - grabOffset_) / (1 - size));
}

void Scrollbar::update() {
    RectTransform* handle = handleRect ? handleRect->get<RectTransform>() : nullptr;
    if (!handle) return;
    const float s = std::clamp(size, 0.0f, 1.0f);
    float lo = std::clamp(value, 0.0f, 1.0f) * (1 - s), hi = lo + s;
    // Mirroring also swaps the ends: 0..0.2 becomes 0.8..1.
    if (isReversed(direction)) std::tie(lo, hi) = std::make_pair(1 - hi, 1 - lo);
    if (isVertical(direction)) {
        handle->anchorMin.y = lo;
        handle->anchorMax.y = hi;
    } else {
        handle->anchorMin.x = lo;
        handle->anchorMax.x = hi;
    }
}

}  // namespace rt
