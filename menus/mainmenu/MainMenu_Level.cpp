/*
 * Sets up one numbered level button from the saved progress and, when pressed, hands its scene to
 * the main menu. On start the highest unlocked level splits the buttons into locked, current and
 * passed. A separate walk over the entity tree finds the highest open button for a list that wants
 * to select it.
 */
#include "menus/mainmenu/MainMenu_Level.h"

#include <string>

#include "menus/AdsService.h"
#include "menus/mainmenu/MainMenuHomeScene.h"
#include "menus/mainmenu/UiRefs.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/data/SceneManager.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"
#include "session/GlobalValue.h"

bool MainMenu_Level::hasScene() const {
    const auto* scenes = world().system<rt::SceneManager>();
    return !scenes || scenes->indexOf(sceneName()) >= 0;
}

void MainMenu_Level::start() {
    if (!hasScene()) {
        entity().setActive(false);
        return;
    }
    const int highest = GlobalValue::LevelHighest();
    for (const rt::EntityRef* badge : {&imgLock, &imgOpen, &imgPass}) uiref::setActive(*badge, false);
    // Only the current level's button animates.
    if (auto* animator = entity().get<rt::Animator>()) animator->setEnabled(levelNumber == highest);
    // With highest at 5, level 4 is passed and level 5 is current, and both can be pressed; level
    // 6 is locked.
    if (auto* button = entity().get<rt::Button>()) button->interactable = levelNumber <= highest;
    if (levelNumber == highest) GlobalValue::currentHighestLevelObj = &entity();
    if (levelNumber > highest) {
        uiref::setActive(TextLevel, false);
        uiref::setActive(imgLock, true);
        return;
    }
    uiref::setActive(TextLevel, true);
    if (auto* text = uiref::get<rt::Text>(TextLevel)) text->text = std::to_string(levelNumber);
    uiref::setActive(levelNumber == highest ? imgOpen : imgPass, true);
}

void MainMenu_Level::LoadScene() {
    GlobalValue::levelPlaying = levelNumber;
    if (AdsService* ads = AdsService::find(world())) ads->ShowBanner(false);
    // levelPlaying already holds this level's number, even when the comic is the scene that loads
    // first.
    const bool showStory = !storyScene.empty() && !GlobalValue::storySeen(storyScene);
    const std::string scene = showStory ? storyScene : sceneName();
    if (MainMenuHomeScene::Instance) MainMenuHomeScene::Instance->LoadScene(scene);
    else rt::Log::error("MainMenu_Level: no MainMenuHomeScene to load \"" + scene + "\"");
}

namespace {

// Depth-first search that carries the best match so far in `best`. It compares level numbers and
// ignores badges and active state, so it does not rely on start having run. With highest at 5 and
// buttons 3, 5 and 6 it picks 5; of two buttons with the same number the first one met stays.
void findHighestOpen(rt::Entity& e, int highest, MainMenu_Level*& best) {
    if (auto* level = e.get<MainMenu_Level>();
        level && level->hasScene() && level->levelNumber <= highest && (!best || level->levelNumber > best->levelNumber))
        best = level;
    for (rt::Entity* child : e.children()) findHighestOpen(*child, highest, best);
}

}  // namespace

rt::Entity* MainMenu_Level::highestOpenIn(rt::Entity& root) {
    MainMenu_Level* best = nullptr;
    findHighestOpen(root, GlobalValue::LevelHighest(), best);
    return best ? &best->entity() : nullptr;
}
