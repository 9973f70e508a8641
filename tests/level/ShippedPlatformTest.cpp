// The shipped moving platform and its switch as a level designer places them in Tiled: a polyline
// of class Level/MovingPlatform whose points are the waypoints, and a Level/PlatformSwitch whose
// targetControl names it.
#include <gtest/gtest.h>

#include <string>

#include "level/PlatformControllerSwitcher.h"
#include "runtime/anim/Animator.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/Template.h"
#include "runtime/render/LineRenderer.h"
#include "tests/level-data/GameData.h"
#include "tests/level/PlatformFixture.h"

namespace {

// The game data is loaded once for the suite, before any test reads the map. Each test then gets a
// fresh level with its own copy of the map's entities.
class ShippedPlatformTest : public PlatformFixture {
protected:
    static void SetUpTestSuite() { loadGameData(); }

    void SetUp() override {
        std::string error;
        const rt::Template* map =
            rt::Template::fromFile(std::string(PLATFORMER_SOURCE_DIR) + "/tests/level/Platform Crossing.tmj", &error);
        ASSERT_NE(map, nullptr) << error;
        const rt::InstantiateResult r = rt::instantiate(level.world, *map);
        ASSERT_TRUE(r) << r.error;
        lift = level.world.findByName("Lift")->get<PlatformControllerNEW>();
        lever = level.world.findByName("Lever")->get<PlatformControllerSwitcher>();
        ASSERT_NE(lift, nullptr);
        ASSERT_NE(lever, nullptr);
        // Gives the new entities one frame to start before a test reads their waypoints or state.
        level.step();
    }

    // Both belong to the level's world and are looked up again for each test.
    PlatformControllerNEW* lift = nullptr;
    PlatformControllerSwitcher* lever = nullptr;
};

TEST_F(ShippedPlatformTest, ThePolylinePointsAreTheWaypointsAndTheRailRunsThroughThem) {
    const std::vector<rt::Vec3> expected{{2, 4, 0}, {5, 4, 0}, {5, 6, 0}};
    ASSERT_EQ(lift->globalWaypoints.size(), expected.size()) << "the wheels and the rail are no waypoints";
    const auto* rail = lift->entity().findChild("Rail")->get<rt::LineRenderer>();
    // Both sizes are asserted before the loop, which uses one index for all three lists.
    ASSERT_EQ(rail->points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(lift->globalWaypoints[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(lift->globalWaypoints[i].y, expected[i].y) << i;
        EXPECT_FLOAT_EQ(rail->points[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(rail->points[i].y, expected[i].y) << i;
    }
    EXPECT_FLOAT_EQ(rail->width, lift->lineWidth);
}

// The character is 0.7 wide: wherever it stands on the three-unit deck, a ray meets it.
TEST_F(ShippedPlatformTest, TheSwitchStartsTheLiftWithAnyRiderOnItsDeck) {
    std::vector<Controller2D*> riders;
    // The deck is centred at x 2 and reaches from 0.5 to 3.5. Riders at 0.85 and 3.15, each 0.35
    // to a side, stand flush with its ends, the places where a ray is most easily missed.
    for (float x : {0.85f, 1.5f, 2.0f, 3.15f}) riders.push_back(&rider({x, 4.25f}, {0.7f, 1.4f}));
    level.step(60);
    EXPECT_TRUE(lift->isStop) << "the switch holds it";
    EXPECT_FLOAT_EQ(at(*lift).x, 2);

    lever->TakeDamage(10, {}, nullptr, {});
    const rt::Vec2 start = at(*lift);
    std::vector<float> offsets;
    // Measured after the hit but before the next step, so the offsets still describe the lift at
    // rest.
    for (Controller2D* r : riders) offsets.push_back(at(*r).x - start.x);
    level.step(45);
    EXPECT_TRUE(lever->entity().get<rt::Animator>()->getBool("open"));
    // The lift must have gone well away from its start, or riders that never moved could still
    // pass the comparison below.
    ASSERT_GT(at(*lift).x, start.x + 1.2f);
    for (size_t i = 0; i < riders.size(); ++i)
        EXPECT_NEAR(at(*riders[i]).x - at(*lift).x, offsets[i], 1e-3f) << "rider " << i << " was left behind";
}

}  // namespace
