/*
 * Lays out the canvases' entity trees into a flat list of nodes in screen pixels, and answers hit
 * tests and lookups from it. refresh compares the live tree with what the last build recorded and
 * builds again only on a difference. nodes_ and sources_ run in parallel, parents before children:
 * a node holds the result for an entity, the source at the same index the inputs it came from.
 * Results also go back into RectTransform and Selectable, so those are current only after a
 * refresh.
 */
#include "runtime/ui/UiLayout.h"

#include <algorithm>
#include <memory>

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Selectable.h"

namespace rt {
namespace {

// Room for a level's HUD and menus, so laying out again in a frame does not allocate.
constexpr size_t kReservedNodes = 512;

// Nested canvases are laid out as part of the canvas above them.
bool isNested(const Canvas& c) { return c.entity().parent() && c.entity().parent()->getInParent<Canvas>(); }

}  // namespace

// Compares the recorded inputs with the live ones, so a field assigned directly is noticed without
// markChanged. It reads through the saved rect and group pointers, which is why unchanged() tests
// changed_ first.
bool UiLayout::Source::holds(const Entity& e) const {
    if (e.parent() != parent) return false;
    if (rect && !(rect->anchorMin == anchorMin && rect->anchorMax == anchorMax && rect->pivot == pivot &&
                  rect->anchoredPosition == anchoredPosition && rect->sizeDelta == sizeDelta && e.localScale().xy() == scale))
        return false;
    return !group || (group->enabled() == groupOn && group->alpha == alpha && group->interactable == interactable &&
                      group->blocksRaycasts == blocksRaycasts);
}

bool UiLayout::Root::operator==(const Root&) const = default;

UiLayout::UiLayout() {
    nodes_.reserve(kReservedNodes);
    sources_.reserve(kReservedNodes);
}

// The layout is created on first use, one per world.
UiLayout& UiLayout::of(World& world) {
    if (UiLayout* layout = world.system<UiLayout>()) return *layout;
    return world.addSystem(std::make_unique<UiLayout>());
}

void UiLayout::addCanvas(Canvas& canvas) {
    canvases_.push_back(&canvas);
    changed_ = true;
}

void UiLayout::removeCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
    changed_ = true;
}

void UiLayout::refresh(Vec2 screen) {
    if (!unchanged(screen)) build(screen);
}

void UiLayout::build(Vec2 screen) {
    // Cleared before the work, so a change reported while building still causes another build.
    changed_ = false;
    screen_ = screen;
    roots_.clear();
    for (const Canvas* c : canvases_)
        if (!isNested(*c)) roots_.push_back(rootOf(*c));
    // Stable and without a buffer (a scene has a handful of canvases): by sorting order, then as made.
    const auto before = [](const Root& a, const Root& b) {
        // Equal sorting orders fall back to creation order, so the result does not depend on the
        // order of canvases_.
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder
                                                : a.canvas->entity().creationOrder() < b.canvas->entity().creationOrder();
    };
    for (size_t i = 1; i < roots_.size(); ++i)
        for (size_t j = i; j > 0 && before(roots_[j], roots_[j - 1]); --j) std::swap(roots_[j], roots_[j - 1]);
    nodes_.clear();
    sources_.clear();
    for (const Root& r : roots_) {
        UiNode root;
        root.scale = r.canvas->scaleFactor(screen);
        // The root frame is the screen in canvas units: 1920x1080 at scale 1.5 gives 1280x720.
        visit(r.canvas->entity(), {{0, 0}, screen / root.scale}, root, screen.y / root.scale);
    }
}

// Frame and node are passed by value, so what an entity multiplies in reaches its descendants but
// not its siblings.
void UiLayout::visit(Entity& e, Frame parent, UiNode node, float canvasHeight) {
    Frame frame = parent;
    // A canvas's own RectTransform is ignored: it takes the whole frame handed to it.
    RectTransform* rt = e.get<Canvas>() ? nullptr : e.get<RectTransform>();
    const CanvasGroup* g = e.get<CanvasGroup>();
    // One source per node, pushed before the children, keeps the indices of both lists equal.
    sources_.push_back(sourceOf(e, rt, g));
    if (rt) {
        const RectTransform::Rect r = rt->layout({parent.min, parent.max});
        rt->rect_ = r;
        rt->parentRect_ = {parent.min, parent.max};
        frame = {r.min, r.max};
    }
    if (g && g->enabled()) {
        // Group values accumulate: alpha 0.5 inside 0.5 gives 0.25, and one group that is not
        // interactable turns off everything below it.
        node.alpha *= g->alpha;
        node.interactable = node.interactable && g->interactable;
        node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts;
    }
    node.entity = &e;
    // Flips y up to y down: with height 720, a top edge at 700 and scale 1.5 it lies 30 pixels
    // down.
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

bool UiLayout::unchanged(Vec2 screen) const {
    if (changed_ || screen != screen_) return false;
    // Counts the nodes matched so far, across all roots.
    size_t node = 0;
    for (const Root& r : roots_)
        if (!(rootOf(*r.canvas) == r) || !treeUnchanged(r.canvas->entity(), node)) return false;
    // Nodes left over mean that entities at the end of the walk have gone.
    return node == nodes_.size();
}

// Walks the live tree in laying-out order against the nodes (the same entities in the same order
// under the same parents); only the entities met are read.
bool UiLayout::treeUnchanged(const Entity& e, size_t& node) const {
    // The recorded entity is only compared by address, never read, as it may no longer exist.
    if (node >= nodes_.size() || nodes_[node].entity != &e) return false;
    const Source& was = sources_[node];
    if (!was.holds(e)) return false;
    ++node;
    for (const Entity* child : e.children())
        if (child->activeSelf() && !treeUnchanged(*child, node)) return false;
    return true;
}

UiLayout::Source UiLayout::sourceOf(const Entity& e, RectTransform* rect, const CanvasGroup* group) {
    Source s;
    s.parent = e.parent();
    s.rect = rect;
    s.group = group;
    if (rect) {
        s.anchorMin = rect->anchorMin;
        s.anchorMax = rect->anchorMax;
        s.pivot = rect->pivot;
        s.anchoredPosition = rect->anchoredPosition;
        s.sizeDelta = rect->sizeDelta;
        s.scale = e.localScale().xy();
    }
    if (group) {
        s.groupOn = group->enabled();
        s.alpha = group->alpha;
        s.interactable = group->interactable;
        s.blocksRaycasts = group->blocksRaycasts;
    }
    return s;
}

UiLayout::Root UiLayout::rootOf(const Canvas& canvas) {
    return {&canvas, canvas.referenceResolution, canvas.matchWidthOrHeight, canvas.sortingOrder};
}

// Goes backwards, so later siblings, children and canvases of higher order are hit first.
Entity* UiLayout::hit(Vec2 pixel) const {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        if (!it->blocksRaycasts || !it->contains(pixel)) continue;
        // A rectangle without an enabled raycast target lets the pointer through to the nodes
        // before it.
        for (const auto& b : it->entity->behaviours())
            if (const Graphic* g = b->as<Graphic>(); g && g->enabled() && g->raycastTarget) return it->entity;
    }
    return nullptr;
}

// A linear search; the result points into nodes_ and is valid only until the next build.
const UiNode* UiLayout::find(const Entity& entity) const {
    for (const UiNode& n : nodes_)
        if (n.entity == &entity) return &n;
    return nullptr;
}

}  // namespace rt
