#pragma once
#include "runtime/core/Vector.h"

namespace rt {

class Entity;

/// A pointer event as the UI delivers it. Positions are in 1280x720 UI units from the top-left
/// corner (y down), like the input's pointer events.
struct UiPointerEvent {
    int pointerId = 0;       ///< 0 the mouse, 1 and up touches
    Vec2 position{};         ///< where the pointer is now
    Vec2 pressPosition{};    ///< where it went down
    Vec2 delta{};            ///< movement since the last event of this pointer
    Vec2 pixel{};            ///< `position` in screen pixels from the top-left corner
    Entity* pressed = nullptr;  ///< the entity that took the press, if any
};

/// Pointer hooks for behaviours of UI entities. The UI finds them among an entity's behaviours:
/// the entity hit, or the nearest ancestor that has a handler, receives the events.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerEnter(const UiPointerEvent&) {}
    virtual void onPointerExit(const UiPointerEvent&) {}
    virtual void onPointerDown(const UiPointerEvent&) {}
    virtual void onPointerUp(const UiPointerEvent&) {}
    /// Up over the same entity that took the down.
    virtual void onPointerClick(const UiPointerEvent&) {}
    /// Moves while pressed, sent to the entity that took the down.
    virtual void onDrag(const UiPointerEvent&) {}
};

}  // namespace rt
