/*
 * Keeps the static pointer to the current level map.
 */
#include "menus/mainmenu/LevelMapType.h"

LevelMapType* LevelMapType::Instance = nullptr;

void LevelMapType::awake() { Instance = this; }

void LevelMapType::onDestroy() {
    // A newer map may already have registered itself.
    if (Instance == this) Instance = nullptr;
}
