/*
 * Gets an image of the wrapped string from the text cache and places it in the node by alignment.
 */
#include "runtime/ui/Text.h"

#include <cmath>

#include "runtime/render/RenderContext.h"
#include "runtime/render/TextCache.h"
#include "runtime/ui/UiLayout.h"

namespace rt {

void Text::drawUi(RenderContext& context, const UiNode& node) const {
    // The enum runs row by row in threes: MiddleRight is 5, so column 2 and row 1.
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    const TextStyle style{static_cast<int>(std::lround(static_cast<float>(fontSize) * node.scale)), bold,
                          static_cast<int>(node.size.x), column};
    const TextImage* image = context.text().get(text, style);
    if (!image) return;
    const Vec2 size{static_cast<float>(image->width), static_cast<float>(image->height)};
    // Goes negative when the text is larger than its rectangle; centred text then sticks out
    // equally on both sides, up to rounding.
    const Vec2 free = node.size - size;
    // Whole pixels keep glyphs sharp.
    const Vec2 tl{std::round(node.topLeft.x + free.x * 0.5f * static_cast<float>(column)),
                  std::round(node.topLeft.y + free.y * 0.5f * static_cast<float>(row))};
    context.pixelQuad(image->texture, {Vec2{tl.x, tl.y + size.y}, tl + size, Vec2{tl.x + size.x, tl.y}, tl}, RenderContext::kFullUv,
                      finalColor(node));
}

}  // namespace rt
