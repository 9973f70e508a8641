/*
 * Builds a world in code with a scene list, a session and eight bare panels wired into the menu
 * manager, so menu tests need no scene data. Tests derive from the fixture, advance the world in
 * fixed steps of a sixtieth of a second and read each panel's active flag. The preferences store
 * is closed around each test and the static level values are set again before it, because both
 * outlive a test's world.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "menus/MenuManager.h"
#include "menus/MenuRegistration.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/SceneManager.h"
#include "runtime/store/PrefsStore.h"
#include "runtime/ui/Text.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"
#include "session/SessionRegistration.h"

/// A level scene's session and menu layer built in code, from a fresh install; the intro has run
/// and play has begun.
class LevelMenus : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60.0f;

    void SetUp() override {
        registerSessionBehaviours();
        registerMenuBehaviours();
        rt::PrefsStore::close();
        GlobalValue::levelPlaying = -1;
        GlobalValue::totalLevel = 1;
        auto& scenes = world.addSystem(std::make_unique<rt::SceneManager>());
        scenes.setList({"MainMenu", "Level 1", "Level 5", "Level 6", "Level 99", "Ending"});
        session = &world.create("GameManager").add<GameManager>();
        rt::Entity& layer = world.create("Menus");
        // The panels all share the name "Panel", so tests reach them through these references and
        // not by a lookup.
        for (rt::EntityRef* panel : {&startmenu, &gui, &gameover, &gameFinish, &gamePause, &controller, &saveMe, &loading})
            *panel = &world.create("Panel", &layer);
        saveMe->setActive(false);  // its offer begins when it is first shown
        menus = &layer.add<MenuManager>();
        menus->Startmenu = startmenu;
        menus->GUI = gui;
        menus->Gameover = gameover;
        menus->GameFinish = gameFinish;
        menus->GamePause = gamePause;
        menus->Controller = controller;
        menus->SaveMe = saveMe;
        menus->Loading = loading;
    }
    void TearDown() override { rt::PrefsStore::close(); }

    void seconds(float s) {
        // Adding a half before the cast rounds to the nearest step: 0.15 s gives 9 steps even if
        // the division lands just under 9.
        for (int i = 0, n = static_cast<int>(s / frame + 0.5f); i < n; ++i) world.step(frame);
    }
    static bool shown(const rt::EntityRef& panel) { return panel->activeSelf(); }

    rt::World world;
    GameManager* session = nullptr;
    MenuManager* menus = nullptr;
    rt::EntityRef startmenu, gui, gameover, gameFinish, gamePause, controller, saveMe, loading;
};
