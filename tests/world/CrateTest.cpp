// The crates and pickups of the shipped levels as the character meets them: crates are solid and
// fall when what holds them goes; what looks like a pickup is one.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "player/Player.h"
#include "player/RaycastController.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/Rigidbody2D.h"
#include "runtime/render/SpriteRenderer.h"
#include "session/ICanCollect.h"
#include "world/ItemType.h"
#include "tests/level-data/LevelScene.h"

namespace {

class Level2Crates : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        std::string error;  // as the program loads it: the character's body does not shove crates
        ASSERT_TRUE(world.system<rt::Physics>()->loadLayerMatrix(std::string(PLATFORMER_ASSETS_DIR) + "/layers.json", error))
            << error;
        place("LevelMap/Final Level/Level Map 2");
        place("Player/Player");
        hero = world.findObjectOfType<Player>();
        ASSERT_NE(hero, nullptr);
        seconds(1);
    }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) world.step(kFrame);
    }
    void key(SDL_Scancode code, bool down) { input->inject(rt::InputEvent::key(code, down)); }
    rt::Entity& crate(const char* name) {
        rt::Entity* e = world.findByName(name);
        if (!e) throw std::runtime_error(std::string("no ") + name);
        return *e;
    }
    float bottom(const char* name) { return crate(name).position().y; }  // crates stand on their position

    Player* hero = nullptr;
};

TEST_F(Level2Crates, TheCharacterCannotWalkThroughACrateButStandsOnIt) {
    const float crateLeft = crate("Pistol Crate 1").position().x - 0.5f;
    hero->entity().setPosition(rt::Vec2{crateLeft - 2, 5});
    key(SDL_SCANCODE_RIGHT, true);
    seconds(2);
    key(SDL_SCANCODE_RIGHT, false);
    EXPECT_LT(hero->entity().position().x + 0.35f, crateLeft) << "walked into the crate";
    EXPECT_GT(hero->entity().position().x + 0.35f, crateLeft - 0.05f) << "stopped short of it";

    hero->entity().setPosition(rt::Vec2{crateLeft + 0.5f, 7});  // dropped onto it
    seconds(1);
    // Resting there, frame after frame: no bouncing between the character and the crate.
    const float resting = hero->entity().position().y;
    EXPECT_NEAR(resting, bottom("Pistol Crate 1") + 1, 2 * RaycastController::skinWidth);
    for (int frame = 0; frame < 30; ++frame) {
        world.step(kFrame);
        ASSERT_TRUE(hero->isGrounded()) << frame;
        ASSERT_NEAR(hero->entity().position().y, resting, 1e-4f) << frame;
    }
}

TEST_F(Level2Crates, TheSwordBreaksACrate) {
    const float crateLeft = crate("Pistol Crate 1").position().x - 0.5f;
    hero->entity().setPosition(rt::Vec2{crateLeft - 0.5f, 5});
    seconds(0.5f);
    hero->entity().sendMessage("Attack");  // what the sword key sends
    seconds(0.6f);
    EXPECT_EQ(world.findByName("Pistol Crate 1"), nullptr) << "a swing beside a crate breaks it";
    EXPECT_NE(world.findByName("Pistol Crate 2"), nullptr) << "one swing, one crate";
}

TEST_F(Level2Crates, StackedCratesFallWhenTheOneBelowIsGone) {
    const float ground = bottom("Spread Crate Low");
    EXPECT_NEAR(bottom("Spread Crate Middle"), ground + 1, 0.05f) << "the stack settles where the map put it";
    EXPECT_NEAR(bottom("Spread Crate High"), ground + 2, 0.05f);
    seconds(2);
    const rt::Rigidbody2D* top = crate("Spread Crate High").get<rt::Rigidbody2D>();
    ASSERT_NE(top, nullptr) << "a crate is a body that falls";
    ASSERT_TRUE(top->isSleeping()) << "the stack rests, asleep";
    world.destroy(crate("Spread Crate Low"));
    seconds(1.5f);
    EXPECT_NEAR(bottom("Spread Crate Middle"), ground, 0.05f);
    EXPECT_NEAR(bottom("Spread Crate High"), ground + 1, 0.05f);
}

}  // namespace

namespace {

// Every shipped level object drawn from the pickups' sheet is collected on touch, and every
// pickup is drawn from it: nothing that looks like a pickup turns out to be a crate.
using ShippedPickups = LevelScene;

TEST_F(ShippedPickups, WhatLooksLikeAPickupIsOne) {
    namespace fs = std::filesystem;
    const fs::path templates = fs::path(PLATFORMER_ASSETS_DIR) / "templates";
    int pickups = 0;
    for (const char* folder : {"Level", "Weapons"})
        for (const fs::directory_entry& file : fs::directory_iterator(templates / folder)) {
            const std::string path = (fs::path(folder) / file.path().stem()).generic_string();
            std::string error;
            const rt::Template* t = rt::Template::find(path, &error);
            ASSERT_NE(t, nullptr) << error;
            const rt::InstantiateResult made = rt::instantiate(world, *t);
            ASSERT_TRUE(made) << made.error;
            const auto* look = made.root->get<rt::SpriteRenderer>();
            const bool drawnAsPickup = look && look->sprite.ref().starts_with("items/");
            const bool collected = made.root->get<ItemType>() || made.root->get<ICanCollect>();
            EXPECT_EQ(drawnAsPickup, collected) << path << " drawn as " << (look ? look->sprite.ref() : "nothing");
            pickups += collected;
            world.destroy(*made.root);
            world.step(kFrame);
        }
    EXPECT_GE(pickups, 5);  // coins, hearts, darts and the two guns were looked at
}

}  // namespace
