// The coin magnet as the character meets it: the shipped magnet region riding on the character,
// switched on by the shipped magnet pickup, pulling the shipped coins.
#include <gtest/gtest.h>

#include "tests/world/PickupScene.h"
#include "world/Magnet.h"
#include "world/MagnetItem.h"
#include "world/Star.h"

namespace {

class MagnetTest : public PickupScene {
protected:
    void SetUp() override {
        PickupScene::SetUp();
        make("Level/Magnet", {100, 0});  // wherever the level puts it, it goes onto the character
        frames(1);
        magnet = Magnet::Instance;
        ASSERT_NE(magnet, nullptr);
    }
    /// A shipped magnet pickup at the character, taken at the next physics step.
    void pickUp(float timeUse) {
        make("Level/MagnetItem", {0, 0.7f}).get<MagnetItem>()->timeUse = timeUse;
        frames(1);
    }
    bool iconShown() const { return magnet->icon.get()->activeInHierarchy(); }

    Magnet* magnet = nullptr;
};

TEST_F(MagnetTest, WhileItWorksCoinsWithinItsRadiusComeToTheCharacter) {
    EXPECT_FALSE(iconShown());
    rt::Entity& near = make("Level/Coin", {3, 0.5f});
    rt::Entity& far = make("Level/Coin", {7, 0.5f});
    const rt::EntityRef pulled = &near;
    seconds(1);
    EXPECT_TRUE(pulled) << "an idle magnet pulls nothing";

    pickUp(10);
    EXPECT_TRUE(magnet->isWorking);
    EXPECT_TRUE(iconShown());
    seconds(1);
    EXPECT_FALSE(pulled) << "taken by the character";
    EXPECT_EQ(GlobalValue::SavedCoins(), 1);
    EXPECT_EQ(far.position().xy(), (rt::Vec2{7, 0.5f})) << "beyond the radius";

    hero->entity().setPosition(rt::Vec2{40, 0});  // the region goes along
    rt::Entity& ahead = make("Level/Coin", {42, 1});
    const rt::EntityRef pulledThere = &ahead;
    seconds(1);
    EXPECT_FALSE(pulledThere);
    EXPECT_EQ(GlobalValue::SavedCoins(), 2);

    seconds(8.5f);
    EXPECT_FALSE(magnet->isWorking);
    EXPECT_FALSE(iconShown());
    far.setPosition(rt::Vec2{42, 0.5f});
    seconds(1);
    EXPECT_EQ(far.position().xy(), (rt::Vec2{42, 0.5f})) << "its time is up";
}

TEST_F(MagnetTest, ACoinLongerInTheFieldClosesInFaster) {
    rt::Entity& coin = make("Level/Coin", {3.9f, 0.5f});
    pickUp(10);
    frames(10);
    const Star* star = coin.get<Star>();
    ASSERT_NE(star, nullptr);
    EXPECT_GE(star->movers, 9) << "one more mover each physics step";
    const float before = coin.position().x;
    frames(1);
    EXPECT_NEAR(before - coin.position().x, star->speed * static_cast<float>(star->movers) * kFrame, 0.01f);
}

TEST_F(MagnetTest, ASecondPickupRestartsTheTimeWithItsOwn) {
    pickUp(4);
    seconds(3);
    pickUp(2);
    seconds(1.5f);
    EXPECT_TRUE(magnet->isWorking) << "past the first pickup's end";
    seconds(0.6f);
    EXPECT_FALSE(magnet->isWorking) << "2 s after the second pickup";
}

// As a level scene builds it: the map, with its magnet, comes before the session and the character.
TEST(MagnetInALevel, TheRegionRidesOnTheCharacterWhateverWasMadeFirst) {
    loadGameData();
    rt::World world;
    world.addSystem(std::make_unique<rt::Physics>());
    const auto make = [&](const char* path) { return rt::instantiateOrLog(world, *rt::Template::find(path)); };
    rt::Entity* region = make("Level/Magnet");
    world.create("GameManager").add<GameManager>();
    rt::Entity* character = make("Player/Player");
    ASSERT_TRUE(region && character);
    world.step(1.0f / 60);
    EXPECT_EQ(region->parent(), character);
}

}  // namespace
