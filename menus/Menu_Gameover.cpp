/*
 * Passes the retry press to the game manager, if one exists.
 */
#include "menus/Menu_Gameover.h"

#include "session/GameManager.h"

void Menu_Gameover::TryAgain() {
    if (GameManager::Instance) GameManager::Instance->ResetLevel();
}
