/*
 * Loads a scene by name through the main menu, first setting levelPlaying to -1 in place of a
 * level number.
 */
#include "menus/mainmenu/OpenScene.h"

#include "menus/mainmenu/MainMenuHomeScene.h"
#include "runtime/core/Log.h"
#include "session/GlobalValue.h"

void OpenScene::Open() {
    GlobalValue::levelPlaying = -1;
    if (MainMenuHomeScene::Instance) MainMenuHomeScene::Instance->LoadScene(sceneName);
    else rt::Log::error("OpenScene: no MainMenuHomeScene to load \"" + sceneName + "\"");
}
