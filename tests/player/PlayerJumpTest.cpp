/*
 * Checks the character's jumps: height and timing, the limited number of air jumps, the cut on
 * release, dropping through one-way platforms and the spring push. Each test lets the character
 * land, calls Jump or JumpOff directly, then steps the level and reads the feet height and
 * vertical velocity. Tuning fields are changed before the character settles.
 */
#include <gtest/gtest.h>

#include "tests/player/TestLevel.h"

namespace {

/// The character on a wide floor (top at y = 0), settled.
class PlayerTest : public ::testing::Test {
protected:
    PlayerTest() : hero(level.hero({0, 0})), input(level.bridge()) {
        level.box({0, -0.5f}, {200, 1});
    }

    void settle() { level.step(10); }
    float feet() const { return TestLevel::feet(*hero.controller); }

    /// Steps until the character falls again; returns the rise above `from` and the frames to the peak.
    std::pair<float, int> flight(float from) {
        // The peak starts at the current feet height, while the rise is counted from `from`, so a
        // caller can measure from the ground or from an earlier apex.
        float peak = feet();
        int peakFrame = 0;
        for (int frame = 1; frame <= 240; ++frame) {
            level.step();
            if (feet() > peak) {
                peak = feet();
                peakFrame = frame;
            }
            // Both conditions are needed: the character must be moving down and be clearly below
            // the peak. The 240 frames cap the loop if it never falls.
            if (hero.velocity.y < 0 && feet() < peak - 0.1f) break;
        }
        return {peak - from, peakFrame};
    }

    TestLevel level;
    Player& hero;
    ControllerInput& input;
};

struct JumpShape {
    float height;
    float apexTime;
};

class PlayerJumpShapeTest : public PlayerTest, public ::testing::WithParamInterface<JumpShape> {};

TEST_P(PlayerJumpShapeTest, AFullJumpRisesTheConfiguredHeightInTheConfiguredTime) {
    hero.maxJumpHeight = GetParam().height;
    hero.timeToJumpApex = GetParam().apexTime;
    settle();
    const float ground = feet();
    hero.Jump();
    const auto [rise, frames] = flight(ground);
    EXPECT_NEAR(rise, GetParam().height, GetParam().height * 0.01f);
    EXPECT_NEAR(static_cast<float>(frames) * TestLevel::kFrame, GetParam().apexTime, TestLevel::kFrame);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayerJumpShapeTest,
                         ::testing::Values(JumpShape{3, 0.4f}, JumpShape{2, 0.5f}, JumpShape{4.5f, 0.35f}));

// The numbers fit a height of 3 reached in 0.4 s: gravity is -2 * 3 / 0.16 = -37.5 and the
// take-off speed 37.5 * 0.4 = 15. The short jump of height 1 needs sqrt(2 * 37.5 * 1) = 8.66.
TEST_F(PlayerTest, JumpPhysicsComeFromHeightAndApexTime) {
    settle();
    EXPECT_FLOAT_EQ(hero.gravity, -37.5f);
    EXPECT_FLOAT_EQ(hero.maxJumpVelocity, 15);
    EXPECT_NEAR(hero.minJumpVelocity, 8.660254f, 1e-5f);
}

TEST_F(PlayerTest, AnAirJumpRisesTheShortHeightAndOnlyOnce) {
    hero.numberOfJumpMax = 2;
    settle();
    hero.Jump();
    // Waits for the top of the first jump, so that the rise measured next belongs to the air jump
    // alone.
    for (int i = 0; i < 120 && hero.velocity.y > 0; ++i) level.step();
    const float apex = feet();
    hero.Jump();
    EXPECT_NEAR(hero.velocity.y, hero.minJumpVelocity, 1e-5f);
    const auto [rise, frames] = flight(apex);
    EXPECT_NEAR(rise, 1.0f, 0.01f);
    (void)frames;

    const float before = hero.velocity.y;
    hero.Jump();  // the budget is spent
    EXPECT_FLOAT_EQ(hero.velocity.y, before);
}

TEST_F(PlayerTest, WithOneJumpThereIsNoAirJump) {
    settle();
    hero.Jump();
    // The apex comes after 0.4 s, so ten steps in the character is still rising and well off the
    // ground.
    level.step(10);
    const float before = hero.velocity.y;
    hero.Jump();
    EXPECT_FLOAT_EQ(hero.velocity.y, before);
}

TEST_F(PlayerTest, WalkingOffALedgeLeavesNoAirJump) {
    // Two jumps are allowed, so a refusal below can only come from having left the ground without
    // jumping.
    hero.numberOfJumpMax = 2;
    hero.entity().setPosition(rt::Vec2{0, 5.5f});
    level.box({0, 4.5f}, {2, 1});  // a ledge with its top at 5 and its right edge at 1
    settle();
    input.Horizontak = 1;
    for (int i = 0; i < 120 && hero.isGrounded(); ++i) level.step();
    level.step(3);
    const float before = hero.velocity.y;
    hero.Jump();
    EXPECT_FLOAT_EQ(hero.velocity.y, before);
    EXPECT_LT(before, 0);
}

TEST_F(PlayerTest, ReleasingJumpCutsTheRiseButNotTheFall) {
    settle();
    hero.Jump();
    // Three steps of gravity take the speed from 15 to about 13.1, still above the 8.66 that
    // JumpOff cuts it to.
    level.step(3);
    ASSERT_GT(hero.velocity.y, hero.minJumpVelocity);
    hero.JumpOff();
    EXPECT_NEAR(hero.velocity.y, 8.660254f, 1e-5f);

    for (int i = 0; i < 120 && hero.velocity.y > 0; ++i) level.step();
    const float falling = hero.velocity.y;
    hero.JumpOff();
    EXPECT_FLOAT_EQ(hero.velocity.y, falling);
}

TEST_F(PlayerTest, HoldingDownAndJumpingOnASolidFloorDoesNotJump) {
    settle();
    input.Vertical = -1;
    level.step();
    hero.Jump();
    level.step(5);
    EXPECT_TRUE(hero.isGrounded());
    EXPECT_NEAR(feet(), 0, 1e-4f);
    EXPECT_TRUE(hero.controller->collisions.fallingThroughPlatform);  // asked, but nothing to drop through
}

TEST_F(PlayerTest, DownAndJumpDropsThroughAOneWayPlatformOntoTheNext) {
    // The lower platform shows that only one is dropped through: the character must stop at 2 and
    // not carry on to the floor at 0.
    level.through(-3, 3, 4);
    level.through(-3, 3, 2);
    hero.entity().setPosition(rt::Vec2{0, 4.5f});
    settle();
    ASSERT_NEAR(feet(), 4, 1e-4f);
    input.Vertical = -1;
    level.step();
    hero.Jump();
    level.step(60);
    EXPECT_TRUE(hero.isGrounded());
    EXPECT_NEAR(feet(), 2, 1e-4f);
}

TEST_F(PlayerTest, ASpringPushRestoresTheAirJumps) {
    hero.numberOfJumpMax = 2;
    settle();
    // The character leaves the ground here without a Jump, as it does off a ledge, yet an air jump
    // is allowed afterwards.
    hero.SetForce({0, 12}, true);
    level.step(5);
    hero.Jump();
    EXPECT_NEAR(hero.velocity.y, hero.minJumpVelocity, 1e-5f);
}

}  // namespace
