#include "menus/mainmenu/MainMenu_World.h"

#include "menus/mainmenu/UiRefs.h"
#include "runtime/ui/Button.h"
#include "session/GlobalValue.h"

void MainMenu_World::start() {
    // Levels unlock one by one in play; the world they open is recorded here, never lowered.
    if (firstLevel > 0 && GlobalValue::LevelHighest() >= firstLevel && GlobalValue::worldReached() < worldNumber)
        GlobalValue::worldReached(worldNumber);
    const bool locked = worldNumber > GlobalValue::worldReached();
    uiref::setActive(Locked, locked);
    if (auto* button = entity().get<rt::Button>()) button->interactable = !locked;
}
