#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/Color.h"

namespace rt {

class RenderContext;
struct UiNode;

/// A visible UI element (image, text): its colour, whether pointers hit it, and its drawing.
class Graphic : public Behaviour {
public:
    Color color;
    bool raycastTarget = true;
    /// The tint of a selectable's state (normal, highlighted, pressed, disabled); not data.
    Color stateTint;

    /// Draws into the node's pixel rectangle (called by the UI's drawing pass).
    virtual void drawUi(RenderContext& context, const UiNode& node) const = 0;

protected:
    /// color x state tint x the node's group alpha.
    Color finalColor(const UiNode& node) const;
};

}  // namespace rt
