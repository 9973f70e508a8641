/*
 * Puts a main menu together by hand so that tests can drive it without a scene file. SetUp
 * registers the behaviours, resets the shared globals and fills one world; a test then adds level
 * buttons where it needs them and moves time on in fixed frames. The raw pointers kept here lead
 * into objects of that world, so they are good for as long as those objects live in it.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "menus/MenuRegistration.h"
#include "menus/mainmenu/MainMenuHomeScene.h"
#include "menus/mainmenu/MainMenuRegistration.h"
#include "menus/mainmenu/MainMenu_Level.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/SceneManager.h"
#include "runtime/store/PrefsStore.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/UiRegistration.h"
#include "session/GlobalValue.h"
#include "session/SessionRegistration.h"
#include "session/SoundManager.h"

/// A main menu scene built in code from a fresh install: the home panels, a sound manager and a
/// scene list with levels 1 to 10. Nothing has run yet.
class MainMenuScene : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60.0f;

    /// One level button with its badges and number text.
    struct LevelButton {
        MainMenu_Level* level;
        rt::Button* button;
        rt::Text* text;
    };

    void SetUp() override {
        rt::registerUiBehaviours();
        registerSessionBehaviours();
        registerMenuBehaviours();
        registerMainMenuBehaviours();
        rt::PrefsStore::close();
        // These globals outlive a test, so they are set again here before the scene is built.
        GlobalValue::levelPlaying = -1;
        GlobalValue::totalLevel = 1;
        GlobalValue::isSound = GlobalValue::isMusic = GlobalValue::isFirstOpenMainMenu = true;
        GlobalValue::currentHighestLevelObj = {};
        scenes = &world.addSystem(std::make_unique<rt::SceneManager>());
        std::vector<std::string> list{"MainMenu", "Demo"};
        // "MainMenu" is entry 0 and "Demo" entry 1, so "Level 1" is entry 2 and "Level 10" entry
        // 11.
        for (int level = 1; level <= 10; ++level) list.push_back("Level " + std::to_string(level));
        scenes->setList(std::move(list));
        sounds = &world.create("Sounds").add<SoundManager>();
        rt::Entity& menu = world.create("Menu");
        for (rt::EntityRef* panel : {&startMenu, &worldsChoose, &loadingScreen, &settings, &levelPages})
            *panel = &world.create("Panel", &menu);
        home = &menu.add<MainMenuHomeScene>();
        home->StartMenu = startMenu;
        home->WorldsChoose = worldsChoose;
        home->LoadingScreen = loadingScreen;
        home->Settings = settings;
        home->LevelPages = levelPages;
    }
    void TearDown() override { rt::PrefsStore::close(); }

    // The references are filled in before the next step. Badges, label and button hang on the new
    // "Level N" entity, whose name tests compare with the selection.
    LevelButton levelButton(int number, rt::Entity* parent) {
        rt::Entity& e = world.create("Level " + std::to_string(number), parent);
        auto& level = e.add<MainMenu_Level>();
        level.levelNumber = number;
        for (rt::EntityRef* badge : {&level.imgLock, &level.imgOpen, &level.imgPass}) *badge = &world.create("Badge", &e);
        rt::Entity& label = world.create("Number", &e);
        level.TextLevel = &label;
        return {&level, &e.add<rt::Button>(), &label.add<rt::Text>()};
    }
    // Adding 0.5 rounds to the nearest frame: 0.15 s gives 9 steps, where plain truncation of a
    // float just under 9 would give 8.
    void seconds(float s) {
        for (int i = 0, n = static_cast<int>(s / frame + 0.5f); i < n; ++i) world.step(frame);
    }
    // An empty reference counts as not shown. A hidden parent is not looked at.
    static bool shown(const rt::EntityRef& e) { return e && e->activeSelf(); }

    rt::World world;
    rt::SceneManager* scenes = nullptr;
    SoundManager* sounds = nullptr;
    MainMenuHomeScene* home = nullptr;
    rt::EntityRef startMenu, worldsChoose, loadingScreen, settings, levelPages;
};
