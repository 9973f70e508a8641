/*
 * Hides the button group on awake and shows it on start, skipping an unset reference.
 */
#include "menus/Menu_Gamefinish.h"

#include "runtime/core/Entity.h"

void Menu_Gamefinish::awake() {
    if (rt::Entity* buttons = Buttons.get()) buttons->setActive(false);
}

void Menu_Gamefinish::start() {
    if (rt::Entity* buttons = Buttons.get()) buttons->setActive(true);
}
