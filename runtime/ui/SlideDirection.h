#pragma once
#include <array>

#include "runtime/core/FieldCodec.h"
#include "runtime/core/Vector.h"

namespace rt {

/// Which way a slider's or scrollbar's value grows.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline bool isVertical(SlideDirection d) { return d == SlideDirection::BottomToTop || d == SlideDirection::TopToBottom; }
inline bool isReversed(SlideDirection d) { return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom; }

/// Where `pixel` lies along a rectangle (pixels, y down) in the direction, 0..1 unclamped.
float slidePosition(SlideDirection d, Vec2 topLeft, Vec2 size, Vec2 pixel);
/// The step an arrow gives (+1, -1 or 0 for an arrow across the direction), in value direction.
int slideStep(SlideDirection d, Vec2 arrow);

}  // namespace rt

template <> struct rt::EnumNames<rt::SlideDirection> {
    static constexpr std::array names{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
};
