/*
 * Moves the UI selection into a panel when it is enabled and back out when it is disabled, through
 * the current EventSystem. onEnable() keeps the outside selection in opener_, and onDisable()
 * restores it only if nothing live is selected by then.
 */
#include "runtime/ui/FocusPanel.h"

#include "runtime/core/Entity.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/SelectionSource.h"

namespace rt {

void FocusPanel::onEnable() {
    EventSystem* events = EventSystem::current();
    if (!events) return;
    Entity* live = events->selected();
    opener_ = live && !contains(*live) ? live : nullptr;
    // The held selection counts even while its button is hidden, so one set before the panel was
    // shown survives.
    if (const Entity* held = events->heldSelection(); held && contains(*held)) return;
    events->setSelected(first());
}

bool FocusPanel::cancel() {
    // False lets the search for a handler go on.
    if (onCancel.empty()) return false;
    UiAction::runAll(onCancel, "FocusPanel", entity());
    return true;
}

void FocusPanel::onDisable() {
    EventSystem* events = EventSystem::current();
    // The selection was inside this panel (now hidden with it), or it never came to be.
    if (events && !events->selected()) events->setSelected(opener_.get());
    opener_ = {};
}

bool FocusPanel::contains(const Entity& e) const {
    for (const Entity* p = &e; p; p = p->parent())
        if (p == &entity()) return true;
    return false;
}

Entity* FocusPanel::first() const {
    for (const auto& b : entity().behaviours())
        if (auto* source = b->as<SelectionSource>(); source && b->enabled())
            if (Entity* chosen = source->firstSelection()) return chosen;
    return firstSelected.get();
}

}  // namespace rt
