// Chests as the character meets them, and the item drop they break into.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/physics/Collider.h"
#include "runtime/render/SpriteRenderer.h"
#include "tests/world/PickupScene.h"
#include "world/BrokenTreasure.h"
#include "world/EnemySpawnItem.h"
#include "world/ItemType.h"
#include "world/SpawnItem.h"

namespace {

class ChestTest : public PickupScene {
protected:
    // Queries the world anew on each call, so sizes taken before and after an action can be
    // compared.
    std::vector<ItemType*> items() const {
        std::vector<ItemType*> out;
        world.findObjectsOfType(out);
        return out;
    }
};

TEST_F(ChestTest, TheShippedChestOpensAtItsFirstHitOnlyAndThrowsItsItemsOnce) {
    rt::Entity& chest = make("Level/Chest", {20, 0});
    auto& treasure = *chest.get<BrokenTreasure>();
    frames(1);
    treasure.TakeDamage(10, {}, nullptr, {});
    // The number of items is taken as a baseline rather than fixed; only the lower bound of one is
    // certain. Later calls must leave it unchanged.
    const size_t thrown = items().size();
    EXPECT_GE(thrown, 1u) << "its coin always comes out";
    treasure.TakeDamage(10, {}, nullptr, {});
    treasure.BoxHit();
    frames(1);
    // The third way in, after TakeDamage and BoxHit: none of them may open the chest again. The
    // frame before it shows that the guard lasts beyond the frame of the first hit.
    treasure.DestroyAndGivePlayerProp();
    EXPECT_EQ(items().size(), thrown);
    EXPECT_EQ(played()["sounds/chest_open"], 1);
    EXPECT_EQ(chest.get<rt::SpriteRenderer>()->sprite, rt::Sprite::find("pickups/chest_open"));
    EXPECT_FALSE(chest.get<rt::Collider>()->enabled()) << "nothing stands on or bumps an opened chest";
    for (const ItemType* it : items()) EXPECT_TRUE(it->gravity) << "thrown out, falling";
}

// The opened chest throws a loose splinter up and out, gone after its time.
TEST_F(ChestTest, AnOpenedChestThrowsASplinterThatGoesAfterItsTime) {
    rt::Entity& chest = make("Level/Chest", {20, 0});
    frames(1);
    chest.get<BrokenTreasure>()->TakeDamage(10, {}, nullptr, {});
    frames(1);
    std::vector<SpawnItem*> loose;
    world.findObjectsOfType(loose);
    ASSERT_EQ(loose.size(), 1u);
    // An entity reference turns false once the splinter is gone, where the pointer in the list
    // would dangle.
    const rt::EntityRef splinter = &loose[0]->entity();
    const float startY = splinter->position().y;
    frames(10);
    EXPECT_GT(splinter->position().y, startY) << "thrown upwards";
    seconds(1.5f);
    EXPECT_FALSE(splinter);
}

TEST_F(ChestTest, ADestroyableChestLeavesOnlyItsEffect) {
    // This local keeps the effect's template alive while destroyFX refers to it by raw pointer.
    auto fx = rt::Template::fromJson("Splinters", rt::Json{{"name", "Splinters"}});
    rt::Entity& chest = make("Level/Chest", {20, 0});
    auto& treasure = *chest.get<BrokenTreasure>();
    treasure.blockTyle = BrokenTreasure::BlockTyle::Destroyable;
    treasure.destroyFX = {fx.get()};
    const rt::EntityRef entity = &chest;
    frames(1);
    treasure.TakeDamage(1, {}, nullptr, {});
    // The chest's removal and its effect are checked once a frame has passed.
    frames(1);
    EXPECT_FALSE(entity);
    ASSERT_EQ(count("Splinters"), 1);
    // The effect appears at the chest's own position, with z 0.
    EXPECT_EQ(world.findByName("Splinters")->position(), (rt::Vec3{20, 0, 0}));
}

TEST_F(ChestTest, AJumpIntoAChestFromBelowOpensItAndStopsThere) {
    constexpr float kChestBottom = 2.5f;
    const auto& chest = *make("Level/Chest", {0, kChestBottom}).get<BrokenTreasure>();
    frames(1);
    // The highest point the head reached in the jump, which has to stay within 0.05 of the chest's
    // bottom even though the chest opens during the rise.
    const float highestHead = jump();
    EXPECT_TRUE(chest.isWorked);
    EXPECT_LE(highestHead, kChestBottom + 0.05f) << "no further up through the chest it opened";
}

// The drop's defaults, rolled many times on a bare owner.
TEST_F(ChestTest, ADropWithDefaultsThrowsAChanceItemHalfTheTimeAndTheForcedOneAlways) {
    auto coin = rt::Template::find("Level/Coin");
    rt::Entity& owner = world.create("Owner");
    owner.setPosition(rt::Vec2{50, 2});
    auto& drop = owner.add<EnemySpawnItem>();
    drop.randomChanceItem = {{coin}};
    drop.forceSpawnRandomItem = {{coin}};
    constexpr int kRolls = 400;
    // Each call throws the forced item and, about half the time, the chance item as well. Both
    // lists hold the same coin, so the two kinds can be told apart only by their total.
    for (int i = 0; i < kRolls; ++i) drop.SpawnItem();
    const std::vector<ItemType*> thrown = items();
    // Taking away the 400 forced coins leaves the chance ones: 600 thrown gives (600 - 400) / 400
    // = 0.5. The standard deviation over 400 even rolls is 0.025, so a tolerance of 0.08 is a
    // little over three of them.
    EXPECT_NEAR(static_cast<float>(thrown.size() - kRolls) / kRolls, 0.5f, 0.08f);
    for (const ItemType* it : thrown) {
        ASSERT_EQ(it->entity().position().xy(), (rt::Vec2{50, 3})) << "one unit above the owner";
        ASSERT_TRUE(it->gravity);
        ASSERT_EQ(it->forceSpawn, (rt::Vec2{0, 3})) << "pushed straight up at 3";
    }
}

TEST_F(ChestTest, ADropThrowsNothingAndStaysSilentWhenBothKindsAreOff) {
    auto coin = rt::Template::find("Level/Coin");
    rt::Entity& owner = world.create("Owner");
    auto& drop = owner.add<EnemySpawnItem>();
    drop.useSpawn = false;
    drop.useForceSpawnItem = false;
    // The forced list is filled and a sound is set, so an empty world and silence come from the
    // two flags and not from missing data.
    drop.forceSpawnRandomItem = {{coin}};
    drop.sound = rt::AudioClip::find("sounds/chest_open");
    drop.SpawnItem();
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(played()["sounds/chest_open"], 0);
}

}  // namespace
