/*
 * Takes the UI selection when enabled, unless the held selection is another entity in the same
 * focus panel.
 */
#include "menus/navigation/PlayButtonAutoFocus.h"

#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/FocusPanel.h"

namespace {

// Finds the nearest entity with a FocusPanel, starting at `e` itself.
const rt::Entity* panelOf(const rt::Entity* e) {
    for (; e; e = e->parent())
        if (e->get<rt::FocusPanel>()) return e;
    return nullptr;
}

}  // namespace

void PlayButtonAutoFocus::onEnable() {
    rt::EventSystem* events = rt::EventSystem::current();
    if (!events) {
        rt::Log::error("EventSystem не найден в сцене!");
        return;
    }
    const rt::Entity* held = events->heldSelection();
    // The null check keeps two entities outside any panel from counting as sharing one.
    if (held && held != &entity() && panelOf(held) && panelOf(held) == panelOf(&entity())) return;
    events->setSelected(&entity());
}
