#pragma once

namespace rt {

class Entity;

/// Chooses what a FocusPanel selects when it is shown, in place of its `firstSelected` (a level
/// list picks the level the player is at). Asked on the panel's own entity.
class SelectionSource {
public:
    virtual ~SelectionSource() = default;
    /// The button to select, or null to keep the panel's `firstSelected`.
    virtual Entity* firstSelection() = 0;
};

}  // namespace rt
