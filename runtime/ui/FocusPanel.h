#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/ui/CancelHandler.h"
#include "runtime/ui/UiAction.h"

namespace rt {

/// A panel that keys, pads and remotes can work. Shown, it selects what a SelectionSource on its
/// entity chooses, else `firstSelected`, at once or as soon as that button is shown (none clears
/// the selection: nothing behind the panel takes keys); but a button of its own that a closing
/// panel handed back stays selected. Hidden while it holds the selection, it hands the selection
/// back to the button selected when it was shown (the one that opened it). The pad's B or a back
/// key on a button of the panel runs `onCancel` (a back button: resume, close); without actions it
/// leaves going back to the panels above.
///
/// Menus open a panel before hiding the one it replaces, and hide a closing panel before showing
/// the one it returns to, so the selection travels with them.
class FocusPanel : public Behaviour, public CancelHandler {
public:
    EntityRef firstSelected;
    std::vector<UiAction> onCancel;

    void onEnable() override;
    void onDisable() override;
    bool cancel() override;

private:
    bool contains(const Entity& e) const;
    Entity* first() const;

    EntityRef opener_;  // the selection outside this panel when it was shown
};

}  // namespace rt
