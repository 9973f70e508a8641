#pragma once
#include <array>
#include <string>

#include "runtime/core/FieldCodec.h"
#include "runtime/ui/Graphic.h"

namespace rt {

/// A string in DejaVu Sans, wrapped to its rectangle's width and placed in it by `alignment`.
/// `fontSize` is in canvas units, so text scales with the canvas.
class Text : public Graphic {
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

    std::string text;
    int fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
    bool bold = false;

    /// Sets the string (an operation, so actions and messages can change texts).
    void SetText(std::string value) { text = std::move(value); }

    void drawUi(RenderContext& context, const UiNode& node) const override;
};

}  // namespace rt

template <> struct rt::EnumNames<rt::Text::Alignment> {
    static constexpr std::array names{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                      "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
};
