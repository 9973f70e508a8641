#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/ui/CancelHandler.h"
#include "runtime/ui/UiAction.h"

namespace rt {

/// A panel that keys, pads and remotes can work. Shown, it selects `firstSelected`, at once or as
/// soon as that button is shown (none clears the selection: nothing behind the panel takes keys).
/// Hidden while it holds the selection, it hands the selection back to what had it before. The
/// pad's B on a button of the panel runs `onCancel` (a back button: resume, close); without
/// actions it leaves B to the panels above.
class FocusPanel : public Behaviour, public CancelHandler {
public:
    EntityRef firstSelected;
    std::vector<UiAction> onCancel;

    void onEnable() override;
    void onDisable() override;
    bool cancel() override;

private:
    EntityRef previous_;  // the selection before this panel took it
};

}  // namespace rt
