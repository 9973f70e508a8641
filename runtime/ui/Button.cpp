#include "runtime/ui/Button.h"

#include "runtime/core/Entity.h"

namespace rt {

void Button::Click() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    // A listener may rebind this button's listeners: run the ones present when the click came.
    const auto listeners = listeners_;
    for (const auto& l : listeners) l();
    UiAction::runAll(onClick, "Button", entity());
}

}  // namespace rt
