#pragma once
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Vector.h"
#include "runtime/physics/Collider.h"

/// A box around the followed character that moves only when the character pushes against its
/// sides, so small steps inside it leave the camera still.
struct FocusArea {
    rt::Vec2 centre;
    rt::Vec2 velocity;  ///< how far the box moved in the last update
    float left = 0, right = 0, top = 0, bottom = 0;

    FocusArea() = default;
    /// A box `size` wide and high, centred on the bounds horizontally, its bottom on theirs. It is
    /// never smaller than the bounds: a narrower box would be dragged to the other side each update.
    FocusArea(const rt::Bounds2D& targetBounds, rt::Vec2 size);

    /// Drags the box by as much as the bounds stick out of it (once per follow step).
    void Update(const rt::Bounds2D& targetBounds);
};

/// Focus areas in data: {"centre": [x, y], "velocity": [x, y], "left", "right", "top", "bottom"}.
namespace rt {
template <> struct FieldCodec<FocusArea> {
    static constexpr const char* type = "record";
    static void read(const Json& j, FocusArea& v, FieldContext& c);
    static Json write(const FocusArea& v);
};
}  // namespace rt
