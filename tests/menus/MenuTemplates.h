#pragma once
// The shipped level menus on their own: the session, the scene's input bridge with the default keys
// (the root "Controls" the menus' on-screen buttons reach) and an input system, stepped at 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameSetup.h"
#include "menus/MenuManager.h"
#include "player/ControllerInput.h"
#include "player/DefaultValueKeyboard.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/Template.h"
#include "runtime/input/Input.h"
#include "runtime/store/PrefsStore.h"
#include "runtime/ui/Button.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"

class MenuTemplates : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60.0f;

    void SetUp() override {
        app::registerAllBehaviours();  // the menu data uses classes of every part of the game
        rt::PrefsStore::close();
        GlobalValue::levelPlaying = -1;
        input = &world.addSystem(std::make_unique<rt::Input>());
        rt::Entity& controls = world.create("Controls");
        DefaultValueKeyboard& keys = controls.add<DefaultValueKeyboard>();
        keys.keyPause = SDL_SCANCODE_ESCAPE;
        controls.add<ControllerInput>();
    }
    void TearDown() override { rt::PrefsStore::close(); }

    rt::Entity& instantiate(const char* path) {
        std::string error;
        const rt::Template* menus = rt::Template::find(path, &error);
        EXPECT_NE(menus, nullptr) << error;
        rt::Entity* root = menus ? rt::instantiateOrLog(world, *menus, nullptr, {}) : nullptr;
        EXPECT_NE(root, nullptr);
        return root ? *root : world.create("missing");
    }
    bool shown(const char* path) const {
        const rt::Entity* e = menusRoot->findChild(path);
        return e && e->activeSelf();
    }
    void click(const char* path) const {
        const rt::Entity* e = menusRoot->findChild(path);
        rt::Button* button = e ? e->get<rt::Button>() : nullptr;
        if (button) button->Click();
        else ADD_FAILURE() << "no button " << path;
    }
    void seconds(float s) {
        for (int i = 0, n = static_cast<int>(s / frame + 0.5f); i < n; ++i) world.step(frame);
    }

    rt::World world;
    rt::Input* input = nullptr;
    rt::Entity* menusRoot = nullptr;
};
