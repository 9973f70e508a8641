#include "runtime/ui/UiLayout.h"

#include <algorithm>

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Selectable.h"

namespace rt {
namespace {

// Stable and without a buffer: a scene has a handful of canvases, and std::stable_sort would take
// a new buffer every frame.
template <class T> void sortBySortingOrder(std::vector<T*>& canvases) {
    for (size_t i = 1; i < canvases.size(); ++i)
        for (size_t j = i; j > 0 && canvases[j]->sortingOrder < canvases[j - 1]->sortingOrder; --j) std::swap(canvases[j], canvases[j - 1]);
}

}  // namespace

void UiLayout::build(const World& world, Vec2 screen) {
    canvases_.clear();
    world.findObjectsOfType<Canvas>(canvases_);
    // Nested canvases are laid out as part of the canvas above them.
    std::erase_if(canvases_, [](const Canvas* c) { return !c->enabled() || (c->entity().parent() && c->entity().parent()->getInParent<Canvas>()); });
    sortBySortingOrder(canvases_);
    nodes_.clear();
    for (const Canvas* c : canvases_) {
        UiNode root;
        root.scale = c->scaleFactor(screen);
        visit(c->entity(), {{0, 0}, screen / root.scale}, root, screen.y / root.scale);
    }
}

void UiLayout::visit(Entity& e, Frame parent, UiNode node, float canvasHeight) {
    Frame frame = parent;
    RectTransform* rt = e.get<Canvas>() ? nullptr : e.get<RectTransform>();
    if (rt) {
        const RectTransform::Rect r = rt->layout({parent.min, parent.max});
        rt->rect_ = r;
        rt->parentRect_ = {parent.min, parent.max};
        frame = {r.min, r.max};
    }
    if (const CanvasGroup* g = e.get<CanvasGroup>(); g && g->enabled()) {
        node.alpha *= g->alpha;
        node.interactable = node.interactable && g->interactable;
        node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts;
    }
    node.entity = &e;
    node.topLeft = {frame.min.x * node.scale, (canvasHeight - frame.max.y) * node.scale};
    node.size = (frame.max - frame.min) * node.scale;
    if (rt) {
        rt->screenTopLeft_ = node.topLeft;
        rt->screenSize_ = node.size;
        rt->scale_ = node.scale;
    }
    if (Selectable* s = e.get<Selectable>()) s->groupInteractable_ = node.interactable;
    nodes_.push_back(node);
    for (Entity* child : e.children())
        if (child->activeSelf()) visit(*child, frame, node, canvasHeight);
}

Entity* UiLayout::hit(Vec2 pixel) const {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        if (!it->blocksRaycasts || !it->contains(pixel)) continue;
        for (const auto& b : it->entity->behaviours())
            if (const Graphic* g = b->as<Graphic>(); g && g->enabled() && g->raycastTarget) return it->entity;
    }
    return nullptr;
}

const UiNode* UiLayout::find(const Entity& entity) const {
    for (const UiNode& n : nodes_)
        if (n.entity == &entity) return &n;
    return nullptr;
}

}  // namespace rt
