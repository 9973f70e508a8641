#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// Stacks a panel's buttons from its top, each `step` below the last shown one, and fits the
/// panel's height to them: a hidden button takes no room.
class ButtonColumn final : public rt::Behaviour {
public:
    std::vector<rt::EntityRef> items;  ///< top to bottom
    float top = 0;      ///< anchored y of the first shown item, canvas units
    float step = 76;    ///< from one shown item to the next
    float padding = 0;  ///< the panel's height besides its items (title, bottom row)

    /// After the frame's steps have shown or hidden items, before drawing.
    void lateUpdate() override;
};
