#pragma once
#include <vector>

#include "runtime/core/Vector.h"

namespace rt {

class Canvas;
class Entity;
class RectTransform;
class World;

/// One laid-out UI entity, in screen pixels from the top-left corner (y down).
struct UiNode {
    Entity* entity = nullptr;
    Vec2 topLeft{}, size{};
    float alpha = 1;            ///< product of the canvas groups above
    float scale = 1;            ///< screen pixels per canvas unit
    bool interactable = true;   ///< no canvas group above forbids it
    bool blocksRaycasts = true;
    bool contains(Vec2 pixel) const {
        return pixel.x >= topLeft.x && pixel.y >= topLeft.y && pixel.x <= topLeft.x + size.x && pixel.y <= topLeft.y + size.y;
    }
};

/// Lays out every live canvas for a screen size: rectangles from anchors, group alphas and locks,
/// in drawing order (canvases by sorting order, each tree parents first). Both drawing and
/// pointer hits read this one list, so what is hit is what is seen.
class UiLayout {
public:
    void build(const World& world, Vec2 screen);
    const std::vector<UiNode>& nodes() const { return nodes_; }
    /// The top-most entity under a pixel that has an enabled graphic taking raycasts, or null.
    Entity* hit(Vec2 pixel) const;
    /// The node of an entity laid out in the last build, or null.
    const UiNode* find(const Entity& entity) const;

private:
    struct Frame {
        Vec2 min, max;  // canvas units, y up
    };
    void visit(Entity& e, Frame parent, UiNode inherited, float canvasHeight);

    std::vector<Canvas*> canvases_;
    std::vector<UiNode> nodes_;
};

}  // namespace rt
