/*
 * Shows a picture panel over a stopped game. Open and Close are a pair guarded by one flag: the
 * first holds the character and sets the time scale to 0, the second undoes both, and a repeated
 * call does nothing.
 */
#include "menus/dialog/Tutorial.h"

#include "menus/dialog/CharacterHold.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/ui/Image.h"
#include "session/SoundManager.h"

Tutorial* Tutorial::Instance = nullptr;

void Tutorial::awake() { Instance = this; }

void Tutorial::start() {
    // Open may already have run before this start; hiding the panel then would leave the game
    // frozen with nothing to close.
    if (Panel && !open_) Panel->setActive(false);
}

// Resuming from the pause menu must not run the game under an open tutorial.
void Tutorial::update() {
    if (open_) world().time().timeScale = 0;
}

void Tutorial::onDestroy() {
    // Another panel may have taken the slot since; its registration must survive this one's end.
    if (Instance == this) Instance = nullptr;
}

void Tutorial::Open(rt::Sprite image) {
    if (open_) return;
    open_ = true;
    holdCharacter(world(), true);
    SoundManager::PlaySfx(sound);
    if (rt::Image* picture = ImageTut ? ImageTut->get<rt::Image>() : nullptr) picture->sprite = image;
    if (Panel) Panel->setActive(true);
    world().time().timeScale = 0;
}

void Tutorial::Close() {
    if (!open_) return;
    open_ = false;
    if (Panel) Panel->setActive(false);
    world().time().timeScale = 1;
    holdCharacter(world(), false);
}
