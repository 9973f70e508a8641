#include "menus/Menu_StartScreen.h"

#include <string>

#include "runtime/core/Entity.h"
#include "runtime/ui/Text.h"
#include "session/GlobalValue.h"

void Menu_StartScreen::start() {
    rt::Entity* e = worldTxt.get();
    auto* text = e ? e->get<rt::Text>() : nullptr;
    if (!text) return;
    // -1: the scene was opened directly, not from the level map.
    text->text = GlobalValue::levelPlaying == -1 ? "TEST GAMEPLAY" : "LEVEL: " + std::to_string(GlobalValue::levelPlaying);
}
