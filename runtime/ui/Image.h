#pragma once
#include <array>

#include "runtime/core/FieldCodec.h"
#include "runtime/render/Sprite.h"
#include "runtime/ui/Graphic.h"

struct SDL_Texture;

namespace rt {

/// A sprite (or a plain colour without one) stretched over its rectangle, optionally only partly
/// filled: from one side (Horizontal; origin 0 left, 1 right) or as a clock hand sweeping
/// clockwise (Radial360; origin 0 bottom, 1 right, 2 top, 3 left).
class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Radial360 };

    Sprite sprite;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;  ///< 0..1
    int fillOrigin = 0;

    void drawUi(RenderContext& context, const UiNode& node) const override;

private:
    void drawRadial(RenderContext& context, const UiNode& node, SDL_Texture* texture, Vec2 uvMin, Vec2 uvMax, Color c) const;
};

}  // namespace rt

template <> struct rt::EnumNames<rt::Image::FillMethod> {
    static constexpr std::array names{"None", "Horizontal", "Radial360"};
};
