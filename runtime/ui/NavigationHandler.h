#pragma once
#include "runtime/core/Vector.h"

namespace rt {

class Entity;

/// A panel's own way of moving the selection with the arrows (a ring that wraps at its ends, a
/// two-button chooser): the UI asks the behaviours on the selected entity, then on the entities
/// above it, before it looks for the nearest button on the screen that way.
class NavigationHandler {
public:
    virtual ~NavigationHandler() = default;
    /// True when it moved the selection from `selected` (the search stops there). `direction` is
    /// (±1, 0) or (0, ±1), y up.
    virtual bool navigate(Entity& selected, Vec2 direction) = 0;
};

}  // namespace rt
