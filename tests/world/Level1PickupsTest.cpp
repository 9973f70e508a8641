// Level Map 1's bricks, chest, magnet and key as a player meets them: the finish script takes the
// magnet and the key on its way; bumping the bricks and shooting the chest give what they hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/input/InputScript.h"
#include "tests/world/LevelOneScene.h"
#include "world/Block.h"
#include "world/BrokenTreasure.h"
#include "world/ItemType.h"
#include "world/Magnet.h"

namespace {

using Level1Pickups = LevelOneScene;

TEST_F(Level1Pickups, TheFinishScriptTakesTheMagnetAndTheKeyOnItsWay) {
    std::string error;
    auto script = rt::InputScript::load(std::string(LEVEL_DATA_DIR) + "/level1-finish.input", error);
    ASSERT_TRUE(script) << error;
    input->play(std::move(*script));
    bool magnetWorked = false;
    for (int frame = 0; frame < 60 * 60 && session->State != GameState::Finish; ++frame) {
        world.step(kFrame);
        magnetWorked = magnetWorked || (Magnet::Instance && Magnet::Instance->isWorking);
    }
    EXPECT_EQ(session->State, GameState::Finish);
    EXPECT_TRUE(magnetWorked);
    ASSERT_NE(Magnet::Instance, nullptr);
    EXPECT_EQ(Magnet::Instance->entity().parent(), &hero->entity()) << "the region rode along";
    EXPECT_TRUE(session->isHasKey());
    EXPECT_EQ(world.findByName("Chest")->get<BrokenTreasure>()->isWorked, false) << "the chest lies off the way";
}

TEST_F(Level1Pickups, TheCoinBrickGivesCoinsAndTheChestOpensWhenShot) {
    const Block& coinBrick = *named("Coin Brick").get<Block>();
    constexpr float kStartRunGround = 5;
    hero->entity().setPosition(rt::Vec2{coinBrick.entity().position().x, kStartRunGround});
    seconds(0.2f);
    GlobalValue::SavedCoins(0);  // what the character took of the coins lying there
    for (int hit = 0; hit < 3; ++hit) {
        key(SDL_SCANCODE_SPACE, true);
        seconds(0.3f);
        key(SDL_SCANCODE_SPACE, false);
        seconds(1);
    }
    EXPECT_EQ(coinBrick.currentHitLeft, 0);
    std::vector<ItemType*> coins;
    world.findObjectsOfType(coins);
    int popped = GlobalValue::SavedCoins();
    for (const ItemType* c : coins) popped += c->gravity;
    EXPECT_EQ(popped, 3) << "taken, or lying on the brick";

    const rt::Entity& chest = named("Chest");
    hero->entity().setPosition(chest.position().xy() + rt::Vec2{3, 0});
    key(SDL_SCANCODE_LEFT, true);  // face it
    seconds(0.1f);
    key(SDL_SCANCODE_LEFT, false);
    key(SDL_SCANCODE_J, true);
    seconds(1);
    key(SDL_SCANCODE_J, false);
    EXPECT_TRUE(chest.get<BrokenTreasure>()->isWorked) << "a shot opens it";
}

}  // namespace
