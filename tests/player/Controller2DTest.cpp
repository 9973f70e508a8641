#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "runtime/core/Log.h"
#include "tests/player/TestLevel.h"
#include "tests/support/ProgramRun.h"

namespace {

constexpr float kSkin = RaycastController::skinWidth;

/// A floor with its top at y = 0 and a mover standing on it at x = 0, started.
class Controller2DTest : public ::testing::Test {
protected:
    Controller2DTest() : mover(level.mover({0, 0})) {
        level.box({0, -0.5f}, {40, 1});
        level.step();
    }

    /// Moves once per frame by `v` (units per frame), `frames` times.
    void move(rt::Vec3 v, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            mover.Move(v, false);
            level.step();
        }
    }
    float x() const { return mover.entity().position().x; }
    float feet() const { return TestLevel::feet(mover); }

    TestLevel level;
    Controller2D& mover;
};

TEST_F(Controller2DTest, FallsOntoTheFloorAndRestsThere) {
    mover.entity().setPosition(rt::Vec2{0, 1.5f});
    level.step();
    move({0, -0.2f, 0}, 10);
    EXPECT_TRUE(mover.collisions.below);
    EXPECT_NEAR(feet(), 0, 1e-4f);
    EXPECT_EQ(&mover.collisions.ClosestHit.collider->entity(), mover.collisions.closestEntity.get());
}

struct WallCase {
    const char* name;
    float gap;   // between the box and the wall
    float step;  // horizontal displacement asked for
};

class Controller2DWallTest : public Controller2DTest, public ::testing::WithParamInterface<WallCase> {};

// Standing still, the short probe still finds a wall just in front; moving into a wall nearer
// than the step, the box keeps its place rather than closing the gap.
TEST_P(Controller2DWallTest, StopsWithoutClosingTheGap) {
    const WallCase& c = GetParam();
    level.box({0.4f + c.gap + 0.5f, 1}, {1, 2});
    level.step();
    move({c.step, -0.01f, 0});
    EXPECT_TRUE(mover.collisions.right);
    EXPECT_FALSE(mover.collisions.left);
    EXPECT_FLOAT_EQ(x(), 0);
}

INSTANTIATE_TEST_SUITE_P(Walls, Controller2DWallTest,
                         ::testing::Values(WallCase{"IdleProbe", 0.05f, 0}, WallCase{"CloserThanStep", 0.03f, 0.1f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Controller2DTest, FacesTheLastNonZeroDirection) {
    EXPECT_EQ(mover.collisions.faceDir, 1);
    move({-0.05f, -0.01f, 0});
    move({0, -0.01f, 0});
    EXPECT_EQ(mover.collisions.faceDir, -1);
}

struct SlopeCase {
    float degrees;
    bool walkable;
};

class Controller2DSlopeTest : public Controller2DTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(Controller2DSlopeTest, ClimbsUpToTheMaximumAngle) {
    const SlopeCase& c = GetParam();
    level.slope({1, 0}, c.degrees, 3);
    level.step();
    float highestFeet = 0;
    for (int i = 0; i < 60; ++i) {
        move({0.05f, -0.01f, 0});
        highestFeet = std::max(highestFeet, feet());
    }
    if (c.walkable) {
        EXPECT_GT(highestFeet, 1.0f);
        EXPECT_GT(x(), 2.0f);
    } else {
        EXPECT_LT(highestFeet, 0.05f);
        EXPECT_NEAR(x() + 0.4f, 1.0f, 0.06f);  // stopped at the foot
        EXPECT_TRUE(mover.collisions.right);
    }
}

TEST_P(Controller2DSlopeTest, IsHeldDownOnlyOnWalkableSlopes) {
    const SlopeCase& c = GetParam();
    level.slope({-4, 0}, c.degrees, 3);
    const float top = 3 * std::tan(c.degrees * 3.14159265f / 180.0f);
    // Start on the plateau to the right of the slope's top and walk down to the left.
    mover.entity().setPosition(rt::Vec2{-0.5f, top + 0.5f});
    level.step();
    int airborneFrames = 0;
    bool descended = false;
    for (int i = 0; i < 90 && x() > -4.5f; ++i) {
        move({-0.05f, -0.01f, 0});
        const bool overSlope = x() > -3.5f && x() < -1.5f;
        airborneFrames += overSlope && !mover.collisions.below ? 1 : 0;
        descended = descended || mover.collisions.descendingSlope;
    }
    EXPECT_EQ(descended, c.walkable);
    if (c.walkable) EXPECT_EQ(airborneFrames, 0);
    else EXPECT_GT(airborneFrames, 0);
}

INSTANTIATE_TEST_SUITE_P(Angles, Controller2DSlopeTest,
                         ::testing::Values(SlopeCase{30, true}, SlopeCase{45, true}, SlopeCase{46, false}),
                         [](const auto& p) { return std::to_string(static_cast<int>(p.param.degrees)) + "deg"; });

TEST_F(Controller2DTest, PassesUpThroughAOneWayPlatformAndLandsOnIt) {
    level.through(-2, 2, 1.5f);
    level.step();
    bool bumped = false;
    for (int i = 0; i < 30; ++i) {
        move({0, 0.1f, 0});
        bumped = bumped || mover.collisions.above;
    }
    EXPECT_FALSE(bumped);
    EXPECT_GT(feet(), 1.5f);
    for (int i = 0; i < 30; ++i) move({0, -0.1f, 0});
    EXPECT_TRUE(mover.collisions.below);
    EXPECT_NEAR(feet(), 1.5f, 1e-4f);
}

TEST_F(Controller2DTest, JumpDownDropsThroughOnePlatformAndLandsOnTheNext) {
    level.through(-2, 2, 4);
    level.through(-2, 2, 2);
    mover.entity().setPosition(rt::Vec2{0, 4.5f});
    level.step();
    move({0, -0.1f, 0});
    ASSERT_TRUE(mover.collisions.below);
    mover.JumpDown();
    EXPECT_TRUE(mover.collisions.fallingThroughPlatform);
    move({0, -0.1f, 0}, 15);  // 0.25 s: through the upper platform
    EXPECT_LT(feet(), 4);
    move({0, -0.1f, 0}, 30);
    EXPECT_FALSE(mover.collisions.fallingThroughPlatform);
    EXPECT_TRUE(mover.collisions.below);
    EXPECT_NEAR(feet(), 2, 1e-4f);
}

TEST_F(Controller2DTest, WithoutPhysicsHandlingPassesThroughTheFloor) {
    mover.HandlePhysic = false;
    move({0, -0.1f, 0}, 5);
    EXPECT_NEAR(feet(), -0.5f, 1e-4f);
    EXPECT_FALSE(mover.collisions.below);
}

TEST_F(Controller2DTest, StandingOnAPlatformIsGroundedWithNothingBelow) {
    mover.entity().setPosition(rt::Vec2{0, 10});
    level.step();
    mover.Move({0.02f, 0, 0}, true);
    EXPECT_TRUE(mover.collisions.below);
}

TEST_F(Controller2DTest, AHitAtDistanceZeroLiftsTheBoxByOneSkin) {
    mover.entity().setPosition(rt::Vec2{0, 0.45f});  // feet 0.05 inside the floor
    level.step();
    const float before = mover.entity().position().y;
    move({0, -0.01f, 0});
    EXPECT_NEAR(mover.entity().position().y - before, kSkin, 1e-5f);
    EXPECT_TRUE(mover.collisions.below);
}

TEST_F(Controller2DTest, SeesGroundAheadUntilTheLedge) {
    level.box({-5, 3.5f}, {4, 1});  // top at 4, right edge at -3
    mover.entity().setPosition(rt::Vec2{-3.3f, 4.5f});
    level.step();
    move({0, -0.01f, 0});
    EXPECT_TRUE(mover.isGrounedAhead(false));
    EXPECT_FALSE(mover.isGrounedAhead(true));
}

TEST(Controller2DSetup, WithoutABoxTheMoveIsRefusedWithAnError) {
    TestLevel level;
    rt::LogCapture log;
    rt::Entity& e = level.world.create("Boxless");
    Controller2D& c = e.add<Controller2D>();
    level.step();
    c.Move({1, 1, 0}, false);
    EXPECT_EQ(e.position(), (rt::Vec3{0, 0, 0}));
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "\"Boxless\": a raycast mover needs a BoxCollider2D"));
}

TEST(Controller2DSetup, RaySpacingFollowsTheBoxWithAtLeastTwoRays) {
    TestLevel level;
    Controller2D& c = level.mover({0, 0}, {0.83f, 1.03f});
    c.horizontalRayCount = 1;
    c.verticalRayCount = 3;
    level.step();
    EXPECT_EQ(c.horizontalRayCount, 2);
    EXPECT_NEAR(c.horizontalRaySpacing, 1.0f, 1e-5f);
    EXPECT_NEAR(c.verticalRaySpacing, 0.4f, 1e-5f);
}

// The character as Level 1 shows it on flat ground and on its two 45-degree slopes: its boots,
// as drawn in the screenshot, end within 2 px of the ground under its middle. The box it moves by
// rests on its uphill corner, so without the feet reaching down it would hover half a box width.
class Controller2DFeet : public programrun::ProgramRunTest {
protected:
    struct Picture {
        SDL_Surface* pixels = nullptr;
        ~Picture() { SDL_FreeSurface(pixels); }
        uint32_t at(int x, int y) const {
            const auto* row = static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch;
            const uint8_t* p = row + x * 4;
            return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
        }
    };
    static void load(const programrun::fs::path& file, Picture& picture) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr) << file;
        picture.pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
};

TEST_F(Controller2DFeet, TouchTheGroundOnFlatAndBothSlopesOfLevel1) {
    struct Spot {
        const char* name;
        int frame;
        float (*ground)(float x);  // Level 1's surface there, world units
    };
    const Spot spots[] = {
        {"flat", 300, [](float) { return 5.0f; }},
        {"uphill", 420, [](float x) { return 5 + (x - 15); }},     // rises from (15, 5) to (18, 8)
        {"downhill", 1548, [](float x) { return 8 - (x - 65); }},  // falls from (65, 8) to (68, 5)
    };
    std::string shots;
    for (const Spot& s : spots)
        shots += " --screenshot " + std::to_string(s.frame) + "=" + programrun::screenshot("feet", s.name).string();
    const std::string script = programrun::readFile(std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level1-finish.input");
    const std::vector<programrun::Json> rows = run("--scene \"Level 1\" --frames 1550" + shots, script, "feet");
    ASSERT_EQ(rows.size(), 1550u);

    constexpr uint32_t kBootColours[] = {0x3b3f58, 0x7b819e};  // charcoal and steel: near the feet, only the boots
    constexpr uint32_t kOutline = 0x1c1a2e;
    constexpr float kArtPixelsPerUnit = 32;
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.name);
        const programrun::Json& row = rows[static_cast<size_t>(s.frame - 1)];
        ASSERT_EQ(row["frame"], s.frame);
        ASSERT_TRUE(row["player"]["grounded"].get<bool>());
        const float x = row["player"]["x"], cx = row["camera"]["x"], cy = row["camera"]["y"], size = row["camera"]["size"];
        const float pixelsPerUnit = 360 / size;
        const auto column = [&](float wx) { return static_cast<int>(std::lround(640 + (wx - cx) * pixelsPerUnit)); };
        const auto line = [&](float wy) { return 360 - (wy - cy) * pixelsPerUnit; };
        Picture picture;
        load(programrun::screenshot("feet", s.name), picture);
        ASSERT_NE(picture.pixels, nullptr);
        // The lowest boot pixel around the character's middle, then the outline drawn under it.
        const int middle = column(x);
        const float ground = line(s.ground(x));
        int lowest = -1, under = 0;  // row and column
        for (int px = middle - 14; px <= middle + 14; ++px)
            for (int py = static_cast<int>(ground) - 30; py <= static_cast<int>(ground) + 14; ++py)
                for (const uint32_t boot : kBootColours)
                    if (picture.at(px, py) == boot && py > lowest) {
                        lowest = py;
                        under = px;
                    }
        ASSERT_GE(lowest, 0) << "no boots near the ground";
        ASSERT_EQ(picture.at(under, lowest + 1), kOutline) << "the boots are outlined";
        const float feet = static_cast<float>(lowest + 1) + pixelsPerUnit / kArtPixelsPerUnit;  // one art pixel of outline
        EXPECT_NEAR(feet, ground, 2.0f) << "the feet end at row " << feet;
    }
}

}  // namespace
