/*
 * Gives scene tests a level that is ready to play, with pointers to its input, session and
 * character. SetUp adds the systems first, then loads the scene into them and steps until the
 * session reports that play is on. Tests continue from there with injected keys and whole frames.
 */
#pragma once
// The shipped "Level 1" scene as the program plays it: its map, character, session, HUD and sounds
// (on the null device), loaded from fresh saved progress and stepped at 1/60 s until play begins.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "player/Player.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/data/SceneManager.h"
#include "runtime/input/Input.h"
#include "runtime/physics/Physics.h"
#include "runtime/store/PrefsStore.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"
#include "tests/level-data/GameData.h"

class LevelOneScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    static void SetUpTestSuite() { loadGameData(); }

    void SetUp() override {
        rt::PrefsStore::close();
        GlobalValue::levelPlaying = -1;
        input = &world.addSystem(std::make_unique<rt::Input>());
        auto& physics = world.addSystem(std::make_unique<rt::Physics>());
        std::string error;
        // Loaded ahead of the scene, so the layer rules are in place before its first colliders
        // exist.
        ASSERT_TRUE(physics.loadLayerMatrix(rt::Assets::path("layers.json"), error)) << error;
        world.addSystem(rt::Audio::create(true));
        auto& scenes = world.addSystem(std::make_unique<rt::SceneManager>());
        ASSERT_TRUE(scenes.loadList(&error)) << error;
        // An empty string means success; otherwise the text tells what went wrong.
        ASSERT_EQ(scenes.loadSceneNow(world, "Level 1"), "");
        seconds(2.1f);
        session = GameManager::Instance;
        ASSERT_NE(session, nullptr);
        ASSERT_EQ(session->State, GameState::Playing);
        hero = world.findObjectOfType<Player>();
        ASSERT_NE(hero, nullptr);
    }
    void TearDown() override { rt::PrefsStore::close(); }

    void seconds(float s) {
        // Adding 0.5 rounds to the nearest frame, so 2.1 s gives 126 steps even if the division
        // lands just below.
        for (int i = 0, n = static_cast<int>(s / kFrame + 0.5f); i < n; ++i) world.step(kFrame);
    }
    void key(SDL_Scancode code, bool down) { input->inject(rt::InputEvent::key(code, down)); }
    rt::Entity& named(const char* name) const {
        // Throws on an unknown name, so callers can use the reference without a null check.
        rt::Entity* e = world.findByName(name);
        if (!e) throw std::runtime_error(std::string("no ") + name);
        return *e;
    }

    rt::World world;
    rt::Input* input = nullptr;
    GameManager* session = nullptr;
    Player* hero = nullptr;
};
