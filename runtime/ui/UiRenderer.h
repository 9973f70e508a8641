#pragma once
#include "runtime/render/RenderPass.h"

namespace rt {

class Renderer;

/// Draws every canvas over the world: each UI entity's graphics in tree order, canvases by
/// sorting order.
class UiRenderer : public RenderPass {
public:
    /// Adds the UI to a renderer's passes (once per renderer).
    static void attach(Renderer& renderer);

    void render(World& world, RenderContext& context) override;
};

}  // namespace rt
