/*
 * Shows and hides the help panel, which starts out hidden.
 */
#include "menus/mainmenu/MainMenuHelper.h"

#include "menus/mainmenu/UiRefs.h"

void MainMenuHelper::start() { HideHelper(); }

void MainMenuHelper::ShowHelper() { uiref::setActive(Helper, true); }

void MainMenuHelper::HideHelper() { uiref::setActive(Helper, false); }
