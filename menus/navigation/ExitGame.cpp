/*
 * Hands the quit action straight to the application and keeps no state.
 */
#include "menus/navigation/ExitGame.h"

#include "runtime/core/Application.h"

void ExitGame::QuitGame() { rt::Application::quit(); }
