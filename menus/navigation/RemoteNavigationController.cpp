/*
 * Moves the selection between two buttons and restores it when nothing is selected. start() must
 * first find a Button behind both references; until then update() and navigate() do nothing. The
 * click methods only write to the log.
 */
#include "menus/navigation/RemoteNavigationController.h"

#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/EventSystem.h"

namespace {

rt::Button* buttonOf(const rt::EntityRef& ref) {
    rt::Entity* e = ref.get();
    return e ? e->get<rt::Button>() : nullptr;
}

bool shown(const rt::EntityRef& ref) {
    const rt::Entity* e = ref.get();
    return e && e->activeInHierarchy();
}

// Stricter than shown(): the entity also needs a Button, and one that is interactable.
bool pressable(const rt::EntityRef& ref) {
    const rt::Button* b = buttonOf(ref);
    return b && shown(ref) && b->isInteractable();
}

}  // namespace

void RemoteNavigationController::start() {
    rt::Button* restart = buttonOf(restartButton);
    rt::Button* menu = buttonOf(menuButton);
    if (!restart || !menu) {
        rt::Log::error("Кнопки Restart или Menu не назначены в RemoteNavigationController.");
        return;
    }
    ready_ = true;
    restart->addListener([this] { OnRestartButtonClicked(); });
    menu->addListener([this] { OnMenuButtonClicked(); });
}

void RemoteNavigationController::update() {
    if (ready_) EnsureButtonSelected();
}

bool RemoteNavigationController::navigate(rt::Entity& selected, rt::Vec2 direction) {
    // Any vertical part, even of a diagonal, leaves the move unhandled.
    if (!ready_ || direction.y != 0) return false;
    const bool right = direction.x > 0;
    const rt::EntityRef& from = right ? restartButton : menuButton;
    const rt::EntityRef& to = right ? menuButton : restartButton;
    // Left while restart is selected makes `from` the menu button, so it fails here and the
    // selection stays. The target only has to be shown, not pressable.
    if (from.get() != &selected || !shown(to)) return false;
    if (rt::EventSystem* events = rt::EventSystem::current()) events->setSelected(to.get());
    return true;
}

void RemoteNavigationController::EnsureButtonSelected() {
    rt::EventSystem* events = rt::EventSystem::current();
    // An existing selection is kept even when it is neither of the two buttons.
    if (!events || events->selected()) return;
    if (pressable(restartButton)) events->setSelected(restartButton.get());
    else if (pressable(menuButton)) events->setSelected(menuButton.get());
}

void RemoteNavigationController::OnRestartButtonClicked() { rt::Log::info("Кнопка Restart нажата."); }

void RemoteNavigationController::OnMenuButtonClicked() { rt::Log::info("Кнопка Menu нажата."); }
