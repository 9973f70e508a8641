/*
 * Checks the parts that go with moving platforms: a switch that toggles one, a mover that carries
 * no passengers through its path, and a wheel that turns with its own movement. The tests build
 * entities in PlatformFixture's level, step it and read back positions, angles, flags or log
 * lines. The switch tests call TakeDamage() directly, so no weapon or collision is involved.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/core/Log.h"

#include "level/PlatformControllerSwitcher.h"
#include "level/SimplePathedMoving.h"
#include "level/WheelRotation.h"
#include "tests/level/PlatformFixture.h"

namespace {

// The switch holds its platform from the start, past the platform's own Play, and every hit
// (whatever its damage) starts or stops it where it is.
TEST_F(PlatformFixture, SwitchStartsStoppedAndTogglesOnEveryHit) {
    PlatformControllerNEW& lift = platform({0, 5}, {{0, 0, 0}, {3, 0, 0}});
    rt::Entity& e = level.world.create("Switch");
    e.setActive(false);  // created at activation, its target set, as a loaded map makes it
    PlatformControllerSwitcher& lever = e.add<PlatformControllerSwitcher>();
    lever.targetControl = &lift.entity();
    e.setActive(true);
    level.step(60);
    EXPECT_TRUE(lift.isStop);
    EXPECT_EQ(at(lift).x, 0);

    float x = 0;
    // The lift starts held, so the hits in turn start, stop, start and stop it, the first with no
    // damage at all. Two moving spells of 10 frames cover about 1 unit of the 3-unit leg, so the
    // path's end never interferes.
    for (int damage : {0, 100, 1, 35}) {
        lever.TakeDamage(damage, {}, nullptr, {});
        level.step(10);
        const bool moving = at(lift).x != x;
        EXPECT_EQ(moving, !lever.isStop) << "after a hit of " << damage;
        EXPECT_EQ(lift.isStop, lever.isStop);
        x = at(lift).x;
    }
}

TEST_F(PlatformFixture, SwitchWithoutAPlatformSaysSo) {
    rt::LogCapture log;
    rt::Entity& e = level.world.create("Lonely Switch");
    PlatformControllerSwitcher& lever = e.add<PlatformControllerSwitcher>();
    lever.TakeDamage(10, {}, nullptr, {});
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "\"Lonely Switch\": a platform switch needs targetControl"));
}

class SimplePathedMovingTest : public PlatformFixture {
protected:
    // Moves 0.1 units a frame from (0, 5) without waits. Options such as `loop` are set on the
    // result before the first step.
    SimplePathedMoving& glider(std::vector<rt::Vec3> offsets) {
        rt::Entity& e = level.world.create("Glider");
        e.setPosition(rt::Vec2{0, 5});
        SimplePathedMoving& s = e.add<SimplePathedMoving>();
        s.localWaypoints = std::move(offsets);
        s.speed = 6;
        s.waitTime = 0;
        return s;
    }
};

TEST_F(SimplePathedMovingTest, ManualControlWaitsForPlay) {
    SimplePathedMoving& s = glider({{0, 0, 0}, {1, 0, 0}});
    s.manualControl = true;
    s.loop = true;
    level.step(60);
    EXPECT_FALSE(s.isPlaying);
    EXPECT_EQ(at(s).x, 0);
    s.Play();
    level.step(10);  // the hold is looked at every 0.1 s
    EXPECT_TRUE(s.isPlaying);
    EXPECT_GT(at(s).x, 0);
}

// The lone waypoint is offset by 2, so a mover that jumped to it would be caught.
TEST_F(SimplePathedMovingTest, OneWaypointNeverMoves) {
    SimplePathedMoving& s = glider({{2, 0, 0}});
    level.step(60);
    EXPECT_FALSE(s.isPlaying);
    EXPECT_EQ(at(s).x, 0);
}

TEST_F(SimplePathedMovingTest, WithoutLoopItGoesOnceAndStaysAtTheEnd) {
    // Holds the entity and not the component, which is gone by the time of the checks. The 2-unit
    // path takes about 20 of the 60 frames.
    rt::Entity& e = glider({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}).entity();
    level.step(60);
    EXPECT_EQ(e.get<SimplePathedMoving>(), nullptr) << "it should have removed itself";
    EXPECT_FLOAT_EQ(e.position().x, 1);
    EXPECT_FLOAT_EQ(e.position().y, 6);
}

TEST_F(SimplePathedMovingTest, MovesAlongItsOwnAxes) {
    SimplePathedMoving& s = glider({{0, 0, 0}, {1, 0, 0}});
    s.loop = true;
    // Half a turn about y points the local x axis to the left, so a path that runs towards
    // positive x leads to negative world x.
    s.entity().setEulerAngles({0, 180, 0});  // an enemy facing left
    level.step(5);
    EXPECT_LT(at(s).x, 0);
}

struct WheelCase {
    const char* name;
    rt::Vec2 move;  // per frame
    float turn;     // degrees per frame at 300 degrees per second
};

class WheelRotationTest : public PlatformFixture, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelRotationTest, TurnsByTheWayItMoves) {
    rt::Entity& wheel = level.world.create("Wheel");
    wheel.add<WheelRotation>();
    // Lets the wheel run a frame at rest before its first movement.
    level.step();
    for (int i = 0; i < 3; ++i) {
        wheel.translate(rt::Vec3(GetParam().move, 0));
        level.step();
    }
    // 300 degrees a second is 5 a frame, so three frames to the right must read -15. The angle is
    // compared with its sign, not wrapped to 345.
    EXPECT_NEAR(wheel.localEulerAngles().z, 3 * GetParam().turn, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Moves, WheelRotationTest,
                         ::testing::Values(WheelCase{"Right", {0.1f, 0}, -5}, WheelCase{"Up", {0, 0.1f}, -5},
                                           WheelCase{"Left", {-0.1f, 0}, 5}, WheelCase{"Still", {0, 0}, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
