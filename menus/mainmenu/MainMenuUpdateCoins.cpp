/*
 * Polls the saved coin count and rewrites the text only when the number differs from the last one
 * written.
 */
#include "menus/mainmenu/MainMenuUpdateCoins.h"

#include <string>

#include "menus/mainmenu/UiRefs.h"
#include "runtime/ui/Text.h"
#include "session/GlobalValue.h"

void MainMenuUpdateCoins::update() {
    auto* text = uiref::get<rt::Text>(coins);
    const int saved = GlobalValue::SavedCoins();
    // shown_ is left alone while the text is missing, so the count is written once one turns up.
    if (!text || saved == shown_) return;
    text->text = std::to_string(saved);
    shown_ = saved;
}
