/*
 * Only alpha takes the node's factor: 0.5 x 0.5 x 0.5 gives 0.125.
 */
#include "runtime/ui/Graphic.h"

#include "runtime/ui/UiLayout.h"

namespace rt {

Color Graphic::finalColor(const UiNode& node) const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * node.alpha};
}

}  // namespace rt
