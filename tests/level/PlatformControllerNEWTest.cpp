/*
 * Steps platforms along their waypoints and checks where they, and the characters touching them,
 * end up. A test takes its platform and movers from PlatformFixture, sets options on the returned
 * references, then calls level.step() and compares positions. At the fixture's default speed of 3
 * units a second a platform covers 0.05 units a frame, and many of the frame counts and tolerances
 * follow from that. Parameterized suites run one body over several paths, while captured log lines
 * and the null audio device's records show what positions cannot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "level/PlatformController.h"
#include "level/PlatformControllerNEW.h"
#include "level/SimplePathedMoving.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/Log.h"
#include "session/ListenerBroadcast.h"
#include "tests/level/PlatformFixture.h"

namespace {

constexpr float kSkin = RaycastController::skinWidth;

// These helpers take the collider as centred on its entity and unscaled. A platform at y 5 that is
// 0.5 high has its top at 5.25, which is why riders are placed with their feet there.
float top(const PlatformControllerNEW& p) { return p.entity().position().y + p.boxcollider->size.y / 2; }
float bottom(const PlatformControllerNEW& p) { return p.entity().position().y - p.boxcollider->size.y / 2; }
float headOf(const Controller2D& c) { return c.entity().position().y + c.boxcollider->size.y / 2; }

struct RideCase {
    const char* name;
    rt::Vec3 to;  // the platform's second waypoint
};

class PlatformRideTest : public PlatformFixture, public ::testing::WithParamInterface<RideCase> {};

// Whichever way the platform goes, the rider goes by its whole displacement, exactly once a frame
// (two of the platform's rays meet it), and stands on it every frame.
TEST_P(PlatformRideTest, RiderGoesWithThePlatformAndStaysGrounded) {
    PlatformControllerNEW& lift = platform({0, 5}, {{0, 0, 0}, GetParam().to});
    Controller2D& rider = this->rider({0, 5.25f});
    // A few frames for the ride to settle before the offset is measured. The shortest leg, 3
    // units, takes 60 frames, so the 35 frames used here never reach a waypoint.
    level.step(5);
    ASSERT_FALSE(lift.isStop);
    const rt::Vec2 offset = at(rider) - at(lift);
    int moving = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const rt::Vec2 before = at(lift);
        level.step();
        // Counts the frames with real movement, because a platform that stood still would satisfy
        // the other checks just as well.
        if (at(lift).x != before.x || at(lift).y != before.y) ++moving;
        EXPECT_NEAR(at(rider).x - at(lift).x, offset.x, 1e-4f) << "frame " << frame;
        EXPECT_NEAR(TestLevel::feet(rider), top(lift), 1e-3f) << "frame " << frame;
        EXPECT_TRUE(rider.collisions.below) << "frame " << frame;
    }
    EXPECT_GT(moving, 20);
    // One entry although two rays hit the rider: a second entry would move it twice in a frame.
    EXPECT_EQ(lift.passengerMovement.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Directions, PlatformRideTest,
                         ::testing::Values(RideCase{"Sideways", {4, 0, 0}}, RideCase{"Up", {0, 3, 0}},
                                           RideCase{"Down", {0, -3, 0}}, RideCase{"DownAndAcross", {3, -2, 0}}),
                         [](const auto& p) { return std::string(p.param.name); });

// This mover has no Sinking behaviour, so the platform alone can lower it. The platform also goes
// sideways, and the unchanged x shows that a character underneath is not carried across.
TEST_F(PlatformFixture, CharacterUnderADescendingPlatformIsPushedStraightDown) {
    PlatformControllerNEW& lift = platform({0, 5.35f}, {{0, 0, 0}, {2, -3, 0}});
    Controller2D& below = level.mover({0, 4});  // its head 0.1 under the platform
    below.entity().setLayer(rt::Layers::index("Player"));
    level.step(5);
    const float x = at(below).x;
    const float startY = at(below).y;
    // Twenty frames cover 1 unit of a path 3.61 long for 3 of descent, so the platform drops about
    // 0.83, comfortably past the 0.5 asked for.
    level.step(20);
    EXPECT_LT(at(below).y, startY - 0.5f);
    EXPECT_FLOAT_EQ(at(below).x, x);
    EXPECT_NEAR(headOf(below), bottom(lift), 1e-3f);
}

TEST_F(PlatformFixture, CharacterBesideIsPushedByTheStepLessTheGap) {
    PlatformControllerNEW& lift = platform({0, 5}, {{0, 0, 0}, {4, 0, 0}});
    // Half the platform, half the mover and the gap. The mover's feet at 4.9 lie between the
    // platform's bottom at 4.75 and top at 5.25, so the side rays can meet it.
    Controller2D& beside = level.mover({0.5f + 0.4f + 0.03f, 4.9f});  // 0.03 right of the platform
    beside.entity().setLayer(rt::Layers::index("Player"));
    const rt::Vec2 start = at(beside);
    level.step();  // the platform's first step
    const float step = at(lift).x;
    // The step must exceed the gap or there is no push to measure. A step of 0.05 closes the 0.03
    // and moves the character 0.02.
    ASSERT_GT(step, 0.03f);
    EXPECT_NEAR(at(beside).x - start.x, step - 0.03f, 1e-4f);
    // The platform moves only sideways, yet the push also lowers the character by one skin width.
    EXPECT_NEAR(at(beside).y - start.y, -kSkin, 1e-5f);
    level.step(10);
    EXPECT_NEAR(at(beside).x - 0.4f, at(lift).x + 0.5f, 1e-3f);  // kept touching the side
}

/// The frames between two moves, in order, over `frames` frames.
std::vector<int> standingSpells(TestLevel& level, const rt::Entity& e, int frames) {
    // The last count is the open one. A moving frame closes it only if it is not zero, so a run of
    // moves adds a single entry: still, still, move, move, still gives {2, 1}. The final entry may
    // be zero or a stay cut short by the frame limit.
    std::vector<int> spells{0};
    for (int i = 0; i < frames; ++i) {
        const rt::Vec2 before = e.position().xy();
        level.step();
        const bool moved = e.position().xy().x != before.x || e.position().xy().y != before.y;
        if (!moved) ++spells.back();
        else if (spells.back() != 0) spells.push_back(0);
    }
    return spells;
}

TEST_F(PlatformFixture, WaitTimeStandsAtEveryWaypointAndAfterPlay) {
    PlatformControllerNEW& lift = platform({0, 5}, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    lift.waitTime = 1;
    // A one-unit leg takes 20 frames and each wait 60, so 400 frames hold about five rounds of
    // waiting and moving.
    const std::vector<int> spells = standingSpells(level, lift.entity(), 400);
    ASSERT_GE(spells.size(), 4u);
    // Still frames plus the frame it arrived in: a second, at 60 frames a second.
    EXPECT_NEAR(spells[0], 60, 1);
    // Leaves out the last spell, which the end of the run may have cut short.
    for (size_t i = 1; i + 1 < spells.size(); ++i) EXPECT_NEAR(spells[i] + 1, 60, 1) << "waypoint " << i;
}

TEST_F(PlatformFixture, PauseStopsEveryPlatformAndTimer) {
    PlatformControllerNEW& lift = platform({0, 5}, {{0, 0, 0}, {2, 0, 0}});
    lift.delayStart = 0.5f;
    PlatformController& plain = platform<PlatformController>({0, 10}, {{0, 0, 0}, {2, 0, 0}});
    rt::Entity& glider = level.world.create("Glider");
    SimplePathedMoving& path = glider.add<SimplePathedMoving>();
    path.localWaypoints = {{0, 0, 0}, {2, 0, 0}};
    level.step();
    level.world.time().timeScale = 0;
    const rt::Vec2 a = at(lift), b = at(plain), c = at(path);
    // Three seconds of frames, far beyond the half-second delay, so a timer that ignored the time
    // scale would have started the lift by now.
    level.step(180);
    EXPECT_EQ(at(lift).x, a.x);
    EXPECT_EQ(at(plain).x, b.x);
    EXPECT_EQ(at(path).x, c.x);
    EXPECT_TRUE(lift.isStop) << "the delayed Play ran while paused";

    level.world.time().timeScale = 1;
    // The delay uses up about 30 of these frames, and the remainder gives the lift room to move
    // visibly.
    level.step(40);  // Play is due 0.5 s after start, then the first wait of 0 s
    EXPECT_FALSE(lift.isStop);
    EXPECT_GT(at(lift).x, a.x);
    EXPECT_GT(at(plain).x, b.x);
}

// One platform travels along x and the other along y, and each is compared on its own axis. The 15
// moving frames cover less than the 2-unit leg, so neither has turned back when the last checks
// ask for a larger coordinate.
TEST_F(PlatformFixture, StopBroadcastsHoldEveryPlatformWhereItIs) {
    PlatformControllerNEW& a = platform({0, 5}, {{0, 0, 0}, {2, 0, 0}});
    PlatformControllerNEW& b = platform({0, 9}, {{0, 0, 0}, {0, 2, 0}});
    level.step(10);
    broadcastListeners(level.world, &IListener::IOnStopMovingOn);
    const rt::Vec2 heldA = at(a), heldB = at(b);
    level.step(30);
    EXPECT_EQ(at(a).x, heldA.x);
    EXPECT_EQ(at(b).y, heldB.y);
    broadcastListeners(level.world, &IListener::IOnStopMovingOff);
    level.step(5);
    EXPECT_GT(at(a).x, heldA.x);
    EXPECT_GT(at(b).y, heldB.y);
}

// The path is 2.5 units long, about 50 frames, so 120 are ample. The finished platform disables
// itself, and the further 60 frames show that it neither drifts nor starts again.
TEST_F(PlatformFixture, OneWayPathStopsExactlyOnTheLastWaypoint) {
    PlatformControllerNEW& lift = platform({0, 5}, {{0, 0, 0}, {1, 0, 0}, {1, 1.5f, 0}});
    lift.isLoop = false;
    level.step(120);
    EXPECT_TRUE(lift.isFinishedWays);
    EXPECT_FALSE(lift.enabled());
    EXPECT_FLOAT_EQ(at(lift).x, 1);
    EXPECT_FLOAT_EQ(at(lift).y, 6.5f);
    level.step(60);
    EXPECT_FLOAT_EQ(at(lift).y, 6.5f);
}

TEST_F(PlatformFixture, CyclicPathGoesFromTheLastWaypointStraightToTheFirst) {
    PlatformControllerNEW& lift = platform({0, 5}, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    lift.cyclic = true;
    bool onTheDiagonal = false;
    // The loop of 2, 2 and 2.83 units takes about 137 frames, so 240 include the closing leg.
    for (int i = 0; i < 240; ++i) {
        level.step();
        const rt::Vec2 p = at(lift) - rt::Vec2{0, 5};
        // Only the closing leg has x equal to y between its ends. Going back over the other two
        // legs meets that line just at the corners (0, 0) and (2, 2), which the bounds on x shut
        // out.
        onTheDiagonal |= p.x > 0.2f && p.x < 1.8f && std::fabs(p.x - p.y) < 1e-3f;
    }
    EXPECT_TRUE(onTheDiagonal);
}

TEST_F(PlatformFixture, PingPongReversesWithItsSoundAndHoldsItsFacingBriefly) {
    PlatformControllerNEW& lift = platform({0, 5}, {{0, 0, 0}, {1, 0, 0}});
    rt::AudioSource& source = lift.entity().add<rt::AudioSource>();
    source.playOnAwake = false;
    lift.ASource = &lift.entity();
    lift.soundEndPoint = rt::AudioClip::find("sounds/land");
    ASSERT_NE(lift.soundEndPoint, nullptr);
    level.step();
    float farthest = 0;
    // The frame limit turns a platform that never reverses into a failed assertion instead of an
    // endless loop. The leg itself needs only about 20 frames.
    while (!lift.lookTempStop && level.world.time().frameCount < 60) {
        level.step();
        farthest = std::max(farthest, at(lift).x);
    }
    ASSERT_TRUE(lift.lookTempStop) << "never reversed";
    EXPECT_TRUE(lift.isReverseMoving);
    EXPECT_FLOAT_EQ(farthest, 1);
    size_t oneShots = 0;
    // Counts one-shots alone, so other kinds of audio record do not disturb the check that the end
    // point sounded once.
    for (const rt::AudioRecord& r : device->records()) oneShots += r.kind == rt::AudioRecord::Kind::OneShot;
    EXPECT_EQ(oneShots, 1u);
    level.step(7);
    EXPECT_FALSE(lift.lookTempStop);
    level.step(10);
    EXPECT_LT(at(lift).x, 1);  // on its way back
}

TEST_F(PlatformFixture, MoveWhenPlayerWaitsForARider) {
    PlatformControllerNEW& lift = platform({0, 5}, {{0, 0, 0}, {3, 0, 0}});
    lift.moveWhenPlayer = true;
    level.step(30);
    EXPECT_FLOAT_EQ(at(lift).x, 0);
    // Progress must not build up while the platform waits, or it would jump ahead when the rider
    // arrives.
    EXPECT_FLOAT_EQ(lift.percentBetweenWaypoints, 0);

    Controller2D& rider = this->rider({0, 5.25f});
    level.step(10);
    EXPECT_GT(at(lift).x, 0.3f);
    EXPECT_NEAR(at(rider).x, at(lift).x, 1e-4f);
}

TEST_F(PlatformFixture, LooksTheWayItTravels) {
    PlatformControllerNEW& lift = platform({0, 5}, {{0, 0, 0}, {0, 2, 0}});
    lift.lookAtNextPoint = true;
    lift.lookAtOffset = 10;
    level.step(5);
    // Travelling straight up is 90 degrees, and the offset of 10 makes 100.
    EXPECT_NEAR(lift.entity().eulerAngles().z, 100, 1e-3f);  // up, and the offset
}

TEST_F(PlatformFixture, FollowsItsTargetInsteadOfItsWaypoints) {
    PlatformControllerNEW& lift = platform({0, 5}, {{0, 0, 0}, {3, 0, 0}});
    rt::Entity& target = level.world.create("Target");
    target.setPosition(rt::Vec2{0, 5});
    lift.followTarget = &target;
    Controller2D& rider = this->rider({0, 5.25f});
    level.step(2);
    for (int i = 0; i < 10; ++i) {
        // Ten moves of (0.04, 0.03) bring the target to (0.4, 5.3). The waypoints would have kept
        // the platform at height 5, so its y tells the two routes apart.
        target.translate({0.04f, 0.03f, 0});
        level.step();
    }
    EXPECT_NEAR(at(lift).x, 0.4f, 1e-4f);
    EXPECT_NEAR(at(lift).y, 5.3f, 1e-4f);
    EXPECT_NEAR(at(rider).x, 0.4f, 1e-4f);
}

TEST_F(PlatformFixture, EasingStartsEachLegSlowly) {
    PlatformControllerNEW& linear = platform({0, 5}, {{0, 0, 0}, {3, 0, 0}});
    PlatformControllerNEW& eased = platform({0, 8}, {{0, 0, 0}, {3, 0, 0}});
    eased.easeAmount = 2;
    // The 3-unit leg lasts 60 frames. The linear platform's tolerance of 0.06 allows for one
    // frame's travel of 0.05, and the 44 frames that follow complete the 60: easing changes the
    // pace within a leg but not its duration.
    level.step(16);  // a quarter of the leg's second
    EXPECT_NEAR(at(linear).x, 0.75f, 0.06f);
    EXPECT_LT(at(eased).x, 0.15f);
    level.step(44);
    EXPECT_NEAR(at(eased).x, 3, 1e-3f);
}

struct OddPathCase {
    const char* name;
    std::vector<rt::Vec3> offsets;
    float easeAmount;
};

class PlatformOddPathTest : public PlatformFixture, public ::testing::WithParamInterface<OddPathCase> {};

// Two waypoints on one spot while paused (no length, no time: 0 / 0), or an exponent below zero
// (which turns each leg inside out): the platform travels on, a step at a time, and never to a
// position that is not a number.
TEST_P(PlatformOddPathTest, TravelsOnAStepAtATime) {
    PlatformControllerNEW& lift = platform({0, 5}, GetParam().offsets);
    lift.easeAmount = GetParam().easeAmount;
    // Paused before the first step, so the platform meets its first leg with no time passing.
    level.world.time().timeScale = 0;
    level.step(3);
    level.world.time().timeScale = 1;
    float farthest = 0, longestStep = 0;
    for (int i = 0; i < 120; ++i) {
        const float before = at(lift).x;
        level.step();
        // Must come before the maxima: std::max keeps its first argument when the second is not a
        // number, so a bad position would go unnoticed there.
        ASSERT_TRUE(std::isfinite(at(lift).x) && std::isfinite(at(lift).y)) << "frame " << i;
        farthest = std::max(farthest, at(lift).x);
        longestStep = std::max(longestStep, std::fabs(at(lift).x - before));
    }
    EXPECT_NEAR(farthest, 2, 1e-3f);
    // The limit is 0.05 a frame with one percent for rounding, so skipping any part of the path
    // shows up.
    EXPECT_LE(longestStep, 3 * TestLevel::kFrame * 1.01f);  // its speed, never a jump
}

INSTANTIATE_TEST_SUITE_P(Paths, PlatformOddPathTest,
                         ::testing::Values(OddPathCase{"SameSpotTwice", {{0, 0, 0}, {0, 0, 0}, {2, 0, 0}}, 0},
                                           OddPathCase{"NegativeEasing", {{0, 0, 0}, {2, 0, 0}}, -2}),
                         [](const auto& p) { return std::string(p.param.name); });

struct BadPathCase {
    const char* name;
    std::vector<rt::Vec3> offsets;
};

class PlatformBadPathTest : public PlatformFixture, public ::testing::WithParamInterface<BadPathCase> {};

// Sixty frames with one log line prove that the error is not repeated each frame. The single
// waypoint of the "One" case is offset by 1, so a platform that snapped to it would fail the check
// on x.
TEST_P(PlatformBadPathTest, TooFewWaypointsIsOneLineAndAStillPlatform) {
    rt::LogCapture log;
    PlatformControllerNEW& lift = platform({0, 5}, GetParam().offsets);
    Controller2D& rider = this->rider({0, 5.25f});
    level.step(60);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "\"Lift\": a moving platform needs at least two waypoints"));
    EXPECT_EQ(at(lift).x, 0);
    EXPECT_EQ(at(lift).y, 5);
    EXPECT_EQ(at(rider).x, 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, PlatformBadPathTest,
                         ::testing::Values(BadPathCase{"None", {}}, BadPathCase{"One", {{1, 0, 0}}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PlatformFixture, PassengerWithoutAMoverIsReportedOnceAndLeftAlone) {
    rt::LogCapture log;
    PlatformControllerNEW& lift = platform({0, 5}, {{0, 0, 0}, {3, 0, 0}});
    // The crate is 1 high and centred at 5.75, so its bottom rests exactly on the lift's top at
    // 5.25.
    rt::Entity& crate = level.box({0, 5.75f}, {0.8f, 1});
    crate.setName("Crate");
    crate.setLayer(rt::Layers::index("Player"));
    level.step(60);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "\"Lift\": \"Crate\" is on a passenger layer but has no Controller2D"));
    EXPECT_GT(at(lift).x, 1);
    EXPECT_EQ(crate.position().x, 0);
}

TEST_F(PlatformFixture, PlainPlatformStartsAtOnceAndTurnsBackAtTheEnd) {
    PlatformController& plain = platform<PlatformController>({0, 5}, {{0, 0, 0}, {1, 0, 0}});
    Controller2D& rider = this->rider({0, 5.25f});
    level.step(2);
    EXPECT_GT(at(plain).x, 0);
    float farthest = 0;
    // The one-unit leg takes 20 frames, so these 30 include the turn and part of the way back.
    for (int i = 0; i < 30; ++i) {
        level.step();
        farthest = std::max(farthest, at(plain).x);
    }
    EXPECT_FLOAT_EQ(farthest, 1);
    EXPECT_LT(at(plain).x, 1);
    EXPECT_NEAR(at(rider).x, at(plain).x, 1e-4f);
}

}  // namespace
