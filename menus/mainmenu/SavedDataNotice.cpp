#include "menus/mainmenu/SavedDataNotice.h"

#include "menus/mainmenu/UiRefs.h"
#include "runtime/core/Time.h"
#include "runtime/store/PrefsStore.h"
#include "runtime/ui/Text.h"
#include "session/GlobalValue.h"

// Decided before the home scene's first frame marks the main menu as opened: a notice is said once a run.
void SavedDataNotice::awake() {
    if (!GlobalValue::isFirstOpenMainMenu) return;
    switch (rt::PrefsStore::instance().condition()) {
        case rt::PrefsCondition::SetAside: notice_ = &setAsideText; break;
        case rt::PrefsCondition::ReadOnly:
        case rt::PrefsCondition::Unavailable: notice_ = &notSavedText; break;
        case rt::PrefsCondition::InMemory:
        case rt::PrefsCondition::Saving: break;
    }
}

void SavedDataNotice::start() {
    if (auto* text = uiref::get<rt::Text>(message); text && notice_) text->text = *notice_;
    uiref::setActive(banner, notice_ != nullptr);
}

void SavedDataNotice::update() {
    if (!notice_) return;
    shownFor_ += time().unscaledDeltaTime;
    if (shownFor_ < seconds) return;
    uiref::setActive(banner, false);
    notice_ = nullptr;
}
