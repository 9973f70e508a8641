#pragma once
#include <vector>

#include "runtime/core/System.h"
#include "runtime/core/Vector.h"

namespace rt {

class Canvas;
class CanvasGroup;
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

/// The layout of a world's live canvases for a screen size: rectangles from anchors, group alphas
/// and locks, in drawing order (canvases by sorting order, each tree parents first). One per
/// world, shared: drawing and pointer hits read this one list, so what is hit is what is seen.
/// It is laid out again only when something it was made from has changed.
class UiLayout : public System {
public:
    UiLayout();
    /// The world's layout, made on first use.
    static UiLayout& of(World& world);

    /// Makes the layout current for a screen size. Cheap when nothing changed: it then only
    /// compares the laid-out tree with what it was made from (no lookups, no search).
    void refresh(Vec2 screen);
    const std::vector<UiNode>& nodes() const { return nodes_; }
    /// The top-most entity under a pixel that has an enabled graphic taking raycasts, or null.
    Entity* hit(Vec2 pixel) const;
    /// The node of an entity laid out in the last refresh, or null.
    const UiNode* find(const Entity& entity) const;

    // Kept by the UI behaviours: canvases as they go live and leave, and anything that adds or
    // removes a rectangle, group or selectable.
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    void markChanged() { changed_ = true; }

private:
    struct Frame {
        Vec2 min, max;  // canvas units, y up
    };
    // What a node was laid out from, to tell whether it still holds.
    struct Source {
        const Entity* parent = nullptr;
        RectTransform* rect = nullptr;
        const CanvasGroup* group = nullptr;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, scale;
        float alpha = 1;
        bool groupOn = false, interactable = true, blocksRaycasts = true;
        /// Whether `e` (the entity it was read from) still reads the same.
        bool holds(const Entity& e) const;
    };
    struct Root {
        const Canvas* canvas;
        Vec2 referenceResolution;
        float matchWidthOrHeight;
        int sortingOrder;
        bool operator==(const Root&) const;
    };

    void build(Vec2 screen);
    void visit(Entity& e, Frame parent, UiNode inherited, float canvasHeight);
    bool unchanged(Vec2 screen) const;
    bool treeUnchanged(const Entity& e, size_t& node) const;
    static Source sourceOf(const Entity& e, RectTransform* rect, const CanvasGroup* group);
    static Root rootOf(const Canvas& canvas);

    std::vector<Canvas*> canvases_;  // live, in the order they went live
    std::vector<Root> roots_;        // laid out, in drawing order
    std::vector<UiNode> nodes_;
    std::vector<Source> sources_;    // one per node
    Vec2 screen_{};
    bool changed_ = true;
};

}  // namespace rt
