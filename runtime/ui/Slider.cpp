/*
 * Maps a pointer position or an arrow onto the range and shows the value through the anchors of
 * the fill and handle. Presses and drags share setFromPointer, and they and the arrows go through
 * SetValue, which runs the actions only on a change. lateUpdate reads the value back from the
 * field, so direct assignments show as well.
 */
#include "runtime/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Entity.h"
#include "runtime/ui/RectTransform.h"

namespace rt {

namespace {

constexpr float kArrowStep = 0.1f;  // of the range, per arrow press

// Reversed directions mirror the stretch: 0..0.3 becomes 0.7..1. Anchors across the direction are
// left alone.
void placeAlong(SlideDirection d, RectTransform& r, float from, float to) {
    const float lo = isReversed(d) ? 1 - to : from, hi = isReversed(d) ? 1 - from : to;
    if (isVertical(d)) {
        r.anchorMin.y = lo;
        r.anchorMax.y = hi;
    } else {
        r.anchorMin.x = lo;
        r.anchorMax.x = hi;
    }
}

}  // namespace

// An empty or inverted range gives 0, which avoids dividing by zero.
float Slider::normalizedValue() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0; }

void Slider::SetValue(float v) {
    // std::clamp needs its lower bound first, so the limits are put in order here.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    if (v == value) return;
    value = v;
    UiAction::runAll(onValueChanged, "Slider", entity(), value);
}

bool Slider::onMove(Vec2 arrow) {
    const int step = slideStep(direction, arrow);
    if (step == 0 || !isInteractable()) return false;
    // With a range of 0..50 an arrow moves the value by 5, or by 1 with wholeNumbers.
    SetValue(value + static_cast<float>(step) * (wholeNumbers ? 1 : (maxValue - minValue) * kArrowStep));
    return true;
}

void Slider::onPointerDown(const UiPointerEvent& e) {
    Selectable::onPointerDown(e);
    setFromPointer(e);
}

void Slider::onDrag(const UiPointerEvent& e) { setFromPointer(e); }

void Slider::setFromPointer(const UiPointerEvent& e) {
    const RectTransform* r = entity().get<RectTransform>();
    if (!r || !isInteractable()) return;
    const float t = std::clamp(slidePosition(direction, r->screenTopLeft(), r->screenSize(), e.pixel), 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::lateUpdate() {
    const float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
    if (RectTransform* fill = fillRect ? fillRect->get<RectTransform>() : nullptr) placeAlong(direction, *fill, 0, t);
    if (RectTransform* handle = handleRect ? handleRect->get<RectTransform>() : nullptr) placeAlong(direction, *handle, t, t);
}

}  // namespace rt
