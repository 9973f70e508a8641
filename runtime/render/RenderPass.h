#pragma once

namespace rt {

class World;
class RenderContext;

/// Something drawn over the world each frame, in pixels (the UI). Passes draw in the order they
/// were added to the renderer, after the world and before the overlay.
class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual void render(World& world, RenderContext& context) = 0;
};

}  // namespace rt
