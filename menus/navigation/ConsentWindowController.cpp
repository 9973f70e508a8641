#include "menus/navigation/ConsentWindowController.h"

#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/store/PrefsStore.h"
#include "runtime/ui/EventSystem.h"

ConsentWindowController* ConsentWindowController::instance = nullptr;
bool ConsentWindowController::hasShownConsent = false;

namespace {

void setActive(const rt::EntityRef& ref, bool active) {
    if (rt::Entity* e = ref.get()) e->setActive(active);
}

void select(const rt::EntityRef& ref) {
    rt::EventSystem* events = rt::EventSystem::current();
    if (events && ref) events->setSelected(ref.get());
}

}  // namespace

bool ConsentWindowController::accepted() {
    return hasShownConsent || rt::PrefsStore::instance().getInt(kAcceptedKey) == 1;
}

// One notice a screen: a second copy goes. It does not outlive its scene, whose widgets it holds:
// the saved flag carries the answer to the next main menu.
void ConsentWindowController::awake() {
    if (instance && instance != this) {
        world().destroy(entity());
        return;
    }
    instance = this;
}

void ConsentWindowController::onDestroy() {
    if (instance == this) instance = nullptr;
}

void ConsentWindowController::start() {
    if (instance != this) return;
    if (!accepted()) {
        ShowConsentWindow();
        return;
    }
    setActive(consentWindow, false);
    setActive(backgroundOverlay, false);
    ActivatePlayButtonIfNecessary();
}

void ConsentWindowController::ShowConsentWindow() {
    setActive(consentWindow, true);
    setActive(backgroundOverlay, true);
    setActive(playButton, false);
    select(letsGoButton);
}

void ConsentWindowController::CloseWindow() {
    if (consentWindow && backgroundOverlay) setActive(consentWindow, false);
    // The play button comes back before the shade takes the selection, so the remote stays on the
    // shade that covers the menu.
    ActivatePlayButtonIfNecessary();
    if (consentWindow && backgroundOverlay) select(backgroundOverlay);
}

void ConsentWindowController::LetsGo() {
    if (!consentWindow || !backgroundOverlay) {
        rt::Log::warning("ConsentWindow or BackgroundOverlay is not assigned in the inspector!");
        return;
    }
    setActive(consentWindow, false);
    setActive(backgroundOverlay, false);
    hasShownConsent = true;
    rt::PrefsStore::instance().setInt(kAcceptedKey, 1);
    ActivatePlayButtonIfNecessary();
}

void ConsentWindowController::OnBackgroundOverlayClick() {
    rt::Entity* window = consentWindow.get();
    if (window && !window->activeSelf()) window->setActive(true);
}

void ConsentWindowController::ActivatePlayButtonIfNecessary() {
    rt::Entity* play = playButton.get();
    if (play && !play->activeSelf()) play->setActive(true);
}
