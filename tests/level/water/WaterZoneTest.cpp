// The shipped water: the zone a swimmer lives in, and a pool the character wades through and jumps
// out of, splashing on the way in and out.
#include <SDL.h>

#include "enemies/SmartEnemyGrounded.h"
#include "level/water/WaterZone.h"
#include "player/Controller2D.h"
#include "runtime/core/Log.h"
#include "tests/level/traps/TrapFixture.h"

namespace {

class WaterZoneTest : public TrapFixture {
protected:
    /// The shipped water as a map's rectangle places it: centred at `center`, `size` big.
    WaterZone& pool(rt::Vec2 center, rt::Vec2 size) {
        return component<WaterZone>(&place("Level/Water", center, {{"BoxCollider2D.size", {size.x, size.y}}}));
    }
    void key(SDL_Scancode code, bool down) { input->inject(rt::InputEvent::key(code, down)); }
};

TEST_F(WaterZoneTest, ASwimmerInTheShippedWaterKeepsUnderItsSurface) {
    rt::LogCapture log;
    const WaterZone& water = pool({0, 2}, {20, 4});
    EXPECT_FLOAT_EQ(water.top(), 4);
    auto& swimmer = component<SmartEnemyGrounded>(&place("Enemies/Swimmer", {1, 2}));
    EXPECT_FALSE(log.contains(rt::LogLevel::Error, "TO A WATER ZONE"));
    EXPECT_FLOAT_EQ(swimmer.waterLimitUp, 3);
    ground({4, 4.5f}, {2, 1});  // a ledge over the pool, its top at 5
    hero({4, 5});
    float highest = swimmer.entity().position().y;
    for (int i = 0; i < 240; ++i) {
        frames(1);
        highest = std::max(highest, swimmer.entity().position().y);
    }
    EXPECT_TRUE(swimmer.isPlayerDetected);
    EXPECT_GT(highest, 2.5f) << "it came up after the character";
    EXPECT_LE(highest, 3.1f) << "but stayed in the water";
}

// A pit 1.5 deep, the water 1.1 deep, between two banks: walking in wades, the far bank is a wall to
// jump, and each crossing of the surface splashes.
TEST_F(WaterZoneTest, TheCharacterWadesThroughAPoolAndJumpsOut) {
    there(world.findByName("Ground")).setActive(false);  // the fixture's flat floor
    ground({-10, -0.5f}, {20, 1});   // the near bank, top at 0
    ground({2, -2}, {4, 1});         // the pit's floor, top at -1.5
    ground({14, -0.5f}, {20, 1});    // the far bank from x 4
    pool({2, -0.95f}, {4, 1.1f});
    Player& p = hero({-1, 0});
    key(SDL_SCANCODE_RIGHT, true);
    ASSERT_TRUE(stepUntil([&] { return p.entity().position().x > 3.3f && p.controller->collisions.below; }, 3));
    EXPECT_LT(p.entity().position().y, -1.4f) << "it wades on the pit's floor";
    EXPECT_EQ(played("sounds/splash"), 1);
    frames(30);
    EXPECT_LT(p.entity().position().x, 3.7f) << "the far bank stops it";
    key(SDL_SCANCODE_SPACE, true);
    EXPECT_TRUE(stepUntil([&] { return p.entity().position().x > 5 && p.entity().position().y > -0.1f; }, 2));
    EXPECT_EQ(played("sounds/splash"), 2);
    EXPECT_GT(p.Health, 0);
}

}  // namespace
