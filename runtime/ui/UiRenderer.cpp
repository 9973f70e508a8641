/*
 * Draws the UI as a render pass over the nodes of the world's UiLayout. The layout is refreshed
 * for the output size first, so the list walked is current. The selected element also gets a
 * frame, drawn after its own graphics.
 */
#include "runtime/ui/UiRenderer.h"

#include "runtime/core/Entity.h"
#include "runtime/render/RenderContext.h"
#include "runtime/render/Renderer.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/Selectable.h"
#include "runtime/ui/UiLayout.h"

namespace rt {

namespace {

constexpr float kOutlineGap = 3;  // canvas units between a selected element and its frame

// A frame around the selected element, outside it, so its own look stays as it is.
void drawSelectionFrame(RenderContext& context, const UiNode& node, const Selectable& s) {
    const float w = s.selectedOutlineWidth * node.scale;
    if (w <= 0) return;
    const float gap = kOutlineGap * node.scale;
    // With a scale of 2 and an outline width of 4, w is 8 and gap 6: the frame starts 14 pixels up
    // and left of the node and is 28 pixels larger both ways.
    const Vec2 lo = node.topLeft - Vec2{gap + w, gap + w};
    const Vec2 size = node.size + Vec2{2 * (gap + w), 2 * (gap + w)};
    Color c = s.selectedOutline;
    c.a *= node.alpha;
    context.pixelRect(lo, {size.x, w}, c);
    context.pixelRect({lo.x, lo.y + size.y - w}, {size.x, w}, c);
    // The side bars leave out the corners the top and bottom bars cover, so a translucent colour
    // is not blended twice there.
    context.pixelRect({lo.x, lo.y + w}, {w, size.y - 2 * w}, c);
    context.pixelRect({lo.x + size.x - w, lo.y + w}, {w, size.y - 2 * w}, c);
}

}  // namespace

void UiRenderer::attach(Renderer& renderer) {
    static UiRenderer pass;
    // Removing first keeps a repeated attach from listing the shared pass twice.
    renderer.removePass(pass);
    renderer.addPass(pass);
}

void UiRenderer::render(World& world, RenderContext& context) {
    UiLayout& layout = UiLayout::of(world);
    layout.refresh(context.output());
    const EventSystem* events = EventSystem::current();
    const Entity* selected = events ? events->selected() : nullptr;
    const Selectable* framed = selected ? selected->get<Selectable>() : nullptr;
    for (const UiNode& node : layout.nodes()) {
        if (node.alpha <= 0) continue;
        for (const auto& b : node.entity->behaviours())
            if (const Graphic* g = b->as<Graphic>(); g && g->enabled()) g->drawUi(context, node);
        if (framed && node.entity == selected) drawSelectionFrame(context, node, *framed);
    }
}

}  // namespace rt
