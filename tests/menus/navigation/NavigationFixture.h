/*
 * Prepares a world in which tests can make a screen from JSON, press keys and read the selection
 * by name. It adds the menu, navigation and animation behaviours to those of the UI fixture and
 * gives the world a scene manager. The base SetUp runs first and the base TearDown last, as the
 * steps between build on it.
 */
#pragma once
// Small screens built from inline JSON, worked with keys as a remote sends them.
#include <memory>
#include <string>

#include "menus/MenuRegistration.h"
#include "menus/navigation/NavigationRegistration.h"
#include "runtime/anim/AnimRegistration.h"
#include "runtime/data/SceneManager.h"
#include "runtime/store/PrefsStore.h"
#include "runtime/ui/EventSystem.h"
#include "session/DeveloperShortcuts.h"
#include "tests/runtime/ui/UiFixture.h"

class NavigationFixture : public rt::test::UiFixture {
protected:
    static void SetUpTestSuite() {
        UiFixture::SetUpTestSuite();
        rt::registerAnimBehaviours();
        registerMenuBehaviours();
        registerNavigationBehaviours();
    }
    void SetUp() override {
        UiFixture::SetUp();
        rt::PrefsStore::close();
        // Static, so a test that turned the shortcuts on must not affect the next one.
        DeveloperShortcuts::enabled = false;
        scenes = &world.addSystem(std::make_unique<rt::SceneManager>());
        input();
    }
    void TearDown() override {
        DeveloperShortcuts::enabled = false;
        rt::PrefsStore::close();
        UiFixture::TearDown();
    }
    /// The selected entity's name, or "none".
    static std::string selected() {
        const rt::Entity* e = rt::EventSystem::current() ? rt::EventSystem::current()->selected() : nullptr;
        return e ? e->name() : "none";
    }
    // One more frame after the tap lets the effects of the key settle before a test looks.
    void press(SDL_Scancode key) {
        tap(key);
        step();
    }

    rt::SceneManager* scenes = nullptr;
};
