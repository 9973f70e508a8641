#pragma once
// A level scene in small, as the shipped level scenes make it: the session, the input bridge with the
// default keys and the shipped templates the test places, stepped at 1/60 s from fresh saved progress.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/Template.h"
#include "runtime/input/Input.h"
#include "runtime/physics/Physics.h"
#include "runtime/store/PrefsStore.h"
#include "session/GameManager.h"
#include "tests/level-data/GameData.h"
#include "tests/player/InputBridge.h"

class LevelScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    static void SetUpTestSuite() { loadGameData(); }

    void SetUp() override {
        rt::PrefsStore::close();
        world.addSystem(std::make_unique<rt::Physics>());
        input = &world.addSystem(std::make_unique<rt::Input>());
        session = &world.create("GameManager").add<GameManager>();
        addInputBridge(world);
    }
    void TearDown() override { rt::PrefsStore::close(); }

    /// Instantiates a shipped template by its resource path.
    void place(const char* resourcePath) {
        std::string error;
        const rt::Template* t = rt::Template::find(resourcePath, &error);
        ASSERT_NE(t, nullptr) << error;
        const rt::InstantiateResult r = rt::instantiate(world, *t);
        ASSERT_TRUE(r) << r.error;
    }

    rt::World world;
    rt::Input* input = nullptr;
    GameManager* session = nullptr;
};
