#include "runtime/ui/UiRenderer.h"

#include "runtime/core/Entity.h"
#include "runtime/render/RenderContext.h"
#include "runtime/render/Renderer.h"
#include "runtime/ui/Graphic.h"

namespace rt {

void UiRenderer::attach(Renderer& renderer) {
    static UiRenderer pass;
    renderer.removePass(pass);
    renderer.addPass(pass);
}

void UiRenderer::render(World& world, RenderContext& context) {
    layout_.build(world, context.output());
    for (const UiNode& node : layout_.nodes()) {
        if (node.alpha <= 0) continue;
        for (const auto& b : node.entity->behaviours())
            if (const auto* g = dynamic_cast<const Graphic*>(b.get()); g && g->enabled()) g->drawUi(context, node);
    }
}

}  // namespace rt
