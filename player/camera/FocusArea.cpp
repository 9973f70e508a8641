/*
 * Keeps a box around a target and shifts it just far enough to contain the target again, recording
 * that shift as velocity. The constructor builds the box from the target's bounds, Update drags it
 * along, and the codec converts it to and from JSON.
 */
#include "player/camera/FocusArea.h"

#include <algorithm>

namespace {

// How far [lo, hi] sticks out of [low, high]; 0 when inside.
float overhang(float lo, float hi, float low, float high) {
    // The result is signed: negative pushes the box left or down, positive right or up.
    if (lo < low) return lo - low;
    if (hi > high) return hi - high;
    return 0;
}

}  // namespace

FocusArea::FocusArea(const rt::Bounds2D& targetBounds, rt::Vec2 size) {
    left = std::min(targetBounds.center().x - size.x / 2, targetBounds.min.x);
    right = std::max(targetBounds.center().x + size.x / 2, targetBounds.max.x);
    bottom = targetBounds.min.y;
    top = std::max(bottom + size.y, targetBounds.max.y);
    centre = {(left + right) / 2, (top + bottom) / 2};
}

void FocusArea::Update(const rt::Bounds2D& targetBounds) {
    // For example, a box from 0 to 4 with a target from 3.5 to 4.5 shifts by 0.5 and becomes 0.5
    // to 4.5; its width stays 4.
    const float shiftX = overhang(targetBounds.min.x, targetBounds.max.x, left, right);
    const float shiftY = overhang(targetBounds.min.y, targetBounds.max.y, bottom, top);
    left += shiftX;
    right += shiftX;
    bottom += shiftY;
    top += shiftY;
    velocity = {shiftX, shiftY};
    centre = {(left + right) / 2, (top + bottom) / 2};
}

namespace rt {

void FieldCodec<FocusArea>::read(const Json& j, FocusArea& v, FieldContext& c) {
    if (!j.is_object()) c.fail("expected a focus area object");
    const auto vec = [&](const char* key, Vec2& out) {
        // A missing key leaves the member at its present value, so partial records are accepted.
        if (!j.contains(key)) return;
        c.pushPath(std::string(".") + key);
        FieldCodec<Vec2>::read(j[key], out, c);
        c.popPath();
    };
    const auto number = [&](const char* key, float& out) {
        if (!j.contains(key)) return;
        c.pushPath(std::string(".") + key);
        FieldCodec<float>::read(j[key], out, c);
        c.popPath();
    };
    vec("centre", v.centre);
    vec("velocity", v.velocity);
    number("left", v.left);
    number("right", v.right);
    number("top", v.top);
    number("bottom", v.bottom);
}

Json FieldCodec<FocusArea>::write(const FocusArea& v) {
    return Json{{"centre", FieldCodec<Vec2>::write(v.centre)},
                {"velocity", FieldCodec<Vec2>::write(v.velocity)},
                {"left", v.left},
                {"right", v.right},
                {"top", v.top},
                {"bottom", v.bottom}};
}

}  // namespace rt
