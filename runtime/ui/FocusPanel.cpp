#include "runtime/ui/FocusPanel.h"

#include "runtime/core/Entity.h"
#include "runtime/ui/EventSystem.h"

namespace rt {

void FocusPanel::onEnable() {
    EventSystem* events = EventSystem::current();
    if (!events) return;
    previous_ = events->selected();
    events->setSelected(firstSelected.get());
}

bool FocusPanel::cancel() {
    if (onCancel.empty()) return false;
    UiAction::runAll(onCancel, "FocusPanel", entity());
    return true;
}

void FocusPanel::onDisable() {
    EventSystem* events = EventSystem::current();
    // The selection was inside this panel (now hidden with it), or it never came to be.
    if (events && !events->selected()) events->setSelected(previous_.get());
    previous_ = {};
}

}  // namespace rt
