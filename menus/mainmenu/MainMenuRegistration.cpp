#include "menus/mainmenu/MainMenuRegistration.h"

#include "runtime/core/TypeRegistry.h"

void registerMainMenuBehaviours() {}
