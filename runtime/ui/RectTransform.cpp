/*
 * Resolves anchors, size and pivot into a rectangle, and moves the pivot by correcting
 * anchoredPosition.
 */
#include "runtime/ui/RectTransform.h"

#include "runtime/core/Entity.h"

namespace rt {

RectTransform::Rect RectTransform::layout(const Rect& parent) const {
    const Vec2 span = parent.size();
    const Vec2 aMin{parent.min.x + span.x * anchorMin.x, parent.min.y + span.y * anchorMin.y};
    const Vec2 aMax{parent.min.x + span.x * anchorMax.x, parent.min.y + span.y * anchorMax.y};
    const Vec3 scale = entity().localScale();
    const Vec2 size{(aMax.x - aMin.x + sizeDelta.x) * scale.x, (aMax.y - aMin.y + sizeDelta.y) * scale.y};
    // The pivot's point stays put under scale: in a parent 0..200 with the default anchors, size
    // and pivot, scale 2 gives at 100, size 200, lo 0.
    const Vec2 at{aMin.x + (aMax.x - aMin.x) * pivot.x + anchoredPosition.x, aMin.y + (aMax.y - aMin.y) * pivot.y + anchoredPosition.y};
    const Vec2 lo{at.x - size.x * pivot.x, at.y - size.y * pivot.y};
    return {lo, lo + size};
}

void RectTransform::setPosition(Vec2 canvasPoint) {
    const Rect fromAnchors = layout(parentRect_);
    const Vec2 pivotNow{fromAnchors.min.x + fromAnchors.size().x * pivot.x, fromAnchors.min.y + fromAnchors.size().y * pivot.y};
    // Adding the difference spares inverting the anchors; parentRect_ dates from the last layout.
    anchoredPosition += canvasPoint - pivotNow;
}

}  // namespace rt
