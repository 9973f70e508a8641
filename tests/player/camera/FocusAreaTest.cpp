/*
 * Checks the rectangle a FocusArea keeps around a character's bounds. Construction places it from
 * the bounds and a wanted size, and each Update then shifts it just far enough to hold the new
 * bounds, leaving the shift in velocity. Sides and centre must move together by that same shift.
 */
#include <gtest/gtest.h>

#include "player/camera/FocusArea.h"

namespace {

rt::Bounds2D box(float minX, float minY, float maxX, float maxY) { return {{minX, minY}, {maxX, maxY}}; }

TEST(FocusArea, IsCentredSidewaysAndStandsOnTheBoundsBottom) {
    // The bounds are centred on x 0, so a width of 2 gives -1 to 1; the height of 3 is measured up
    // from the bottom at 0, which puts the centre at 1.5.
    const FocusArea area(box(-0.3f, 0, 0.3f, 1), {2, 3});
    EXPECT_FLOAT_EQ(area.left, -1);
    EXPECT_FLOAT_EQ(area.right, 1);
    EXPECT_FLOAT_EQ(area.bottom, 0);
    EXPECT_FLOAT_EQ(area.top, 3);
    EXPECT_EQ(area.centre, rt::Vec2(0, 1.5f));
    EXPECT_EQ(area.velocity, rt::Vec2());
}

// Asked for less than the box, the area is the box: standing still, it stays put.
TEST(FocusArea, IsNeverNarrowerOrLowerThanTheBounds) {
    const rt::Bounds2D hero = box(2.65f, 5, 3.35f, 6.4f);
    FocusArea area(hero, {0, 0});
    EXPECT_FLOAT_EQ(area.left, 2.65f);
    EXPECT_FLOAT_EQ(area.right, 3.35f);
    EXPECT_FLOAT_EQ(area.bottom, 5);
    EXPECT_FLOAT_EQ(area.top, 6.4f);
    for (int i = 0; i < 3; ++i) {
        area.Update(hero);
        // The comparison is exact, so even a rounding difference between the area's sides and the
        // box's would show up as a small push.
        EXPECT_EQ(area.velocity, rt::Vec2()) << "update " << i;
    }
}

struct PushCase {
    const char* what;
    rt::Bounds2D bounds;
    rt::Vec2 shift;
};

class FocusAreaPush : public ::testing::TestWithParam<PushCase> {};

TEST_P(FocusAreaPush, MovesOnlyByWhatSticksOut) {
    FocusArea area(box(-0.3f, 0, 0.3f, 1), {2, 3});  // x -1..1, y 0..3
    area.Update(GetParam().bounds);
    const rt::Vec2 s = GetParam().shift;
    // Velocity is the distance moved by this one update, not a speed per second.
    EXPECT_NEAR(area.velocity.x, s.x, 1e-6f) << GetParam().what;
    EXPECT_NEAR(area.velocity.y, s.y, 1e-6f) << GetParam().what;
    EXPECT_NEAR(area.left, -1 + s.x, 1e-6f);
    EXPECT_NEAR(area.right, 1 + s.x, 1e-6f);
    EXPECT_NEAR(area.bottom, 0 + s.y, 1e-6f);
    EXPECT_NEAR(area.top, 3 + s.y, 1e-6f);
    EXPECT_NEAR(area.centre.x, s.x, 1e-6f);
    EXPECT_NEAR(area.centre.y, 1.5f + s.y, 1e-6f);
}

// Each shift is the overhang past a side: a box reaching 1.2 against the side at 1 gives 0.2, and
// a top of 3.5 against 3 gives 0.5. The last box sticks out by 1 on both sides, but just the left
// overhang counts, so the area ends at -2 to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FocusAreaPush,
    ::testing::Values(PushCase{"inside", box(0.2f, 0.5f, 0.8f, 1.5f), {0, 0}},
                      PushCase{"touching the right side", box(0.4f, 0, 1, 1), {0, 0}},
                      PushCase{"past the right side", box(0.6f, 0, 1.2f, 1), {0.2f, 0}},
                      PushCase{"past the left side", box(-1.5f, 0, -0.9f, 1), {-0.5f, 0}},
                      PushCase{"above the top", box(0, 2.5f, 0.6f, 3.5f), {0, 0.5f}},
                      PushCase{"below the bottom", box(0, -1, 0.6f, 0), {0, -1}},
                      PushCase{"wider than the area: the left side wins", box(-2, 0, 2, 1), {-1, 0}}));

}  // namespace
