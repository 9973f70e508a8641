#pragma once
#include <string>

#include "runtime/core/Behaviour.h"

namespace rt {

class RenderContext;

/// A behaviour that draws into the world, ordered by sorting layer, then order within the layer,
/// then creation. The renderer finds every live one each frame.
class Drawable : public Behaviour {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    /// Draws this frame's picture of the behaviour (called by the renderer, in sorting order).
    virtual void draw(RenderContext& context) const = 0;
};

}  // namespace rt
