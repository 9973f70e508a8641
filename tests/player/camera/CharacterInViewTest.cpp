// The character's ties to the level camera, made in its late step: the view's side limits are
// walls, below the bottom limit it is lost and its body rests there, and the camera is placed
// after the character moved in the same frame, but no longer once it is dead.
#include <gtest/gtest.h>

#include "session/GameManager.h"
#include "tests/player/camera/CameraRig.h"

namespace {

constexpr float kHalfHero = 0.3f;  // half the rig character's width
constexpr float kSlack = 0.7f;     // focus area 2 wide around a 0.6 wide character

float leftEdge(const CameraRig& rig) { return rig.heroX() - kHalfHero; }
float rightEdge(const CameraRig& rig) { return rig.heroX() + kHalfHero; }

struct LimitsCase {
    const char* what;
    bool movedInPlay;  // as a look point moves them on entry, rather than the level's own
};

class ViewLimits : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(ViewLimits, StopTheCharacterWhereItTouchesThemAndLetItTurnBack) {
    CameraRig rig({0, 0}, [](CameraFollow& f) {
        f.limitLeft = GetParam().movedInPlay ? -1000 : -3;
        f.limitRight = GetParam().movedInPlay ? 1000 : 4;
    });
    rig.step();
    if (GetParam().movedInPlay) {
        rig.follow->_min.x = -3;
        rig.follow->_max.x = 4;
    }
    rig.stick(-1);
    for (int i = 0; i < 90; ++i) {
        rig.step();
        ASSERT_GE(leftEdge(rig), -3 - 1e-4f) << GetParam().what << ", frame " << i;
    }
    EXPECT_NEAR(leftEdge(rig), -3, 1e-4f) << GetParam().what;
    EXPECT_FLOAT_EQ(rig.hero->velocity.x, 0);

    rig.stick(1);
    rig.step(10);
    EXPECT_GT(leftEdge(rig), -2.9f) << GetParam().what << ": free to leave the left limit";
    for (int i = 0; i < 180; ++i) {
        rig.step();
        ASSERT_LE(rightEdge(rig), 4 + 1e-4f) << GetParam().what << ", frame " << i;
    }
    EXPECT_NEAR(rightEdge(rig), 4, 1e-4f) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewLimits,
                         ::testing::Values(LimitsCase{"the level's limits", false}, LimitsCase{"an arena's limits", true}),
                         [](const auto& row) { return row.param.movedInPlay ? "Arena" : "Level"; });

// The floor ends under the character's feet: it falls, is lost at the bottom limit, and its
// body stops there instead of falling on for ever.
TEST(CharacterInView, IsLostBelowTheBottomLimitWhereItsBodyComesToRest) {
    CameraRig rig({0, 0}, [](CameraFollow& f) {
        wideLimits(f);
        f.limitBottom = -6;
    });
    GameManager& session = rig.world.create("GameManager").add<GameManager>();
    rig.step();
    session.StartGame();
    rig.world.findByName("Floor")->setActive(false);

    int frames = 0;
    while (session.State == GameState::Playing && frames < 120) {
        rig.step();
        ++frames;
    }
    ASSERT_NE(session.State, GameState::Playing) << "never lost; feet at " << rig.hero->entity().position().y - 0.5f;
    EXPECT_TRUE(rig.hero->isDead);
    for (int i = 0; i < 300; ++i) rig.step();
    const float feet = rig.hero->entity().position().y - 0.5f;
    EXPECT_LE(feet, -6);
    EXPECT_GT(feet, -6.5f) << "the body rests at the bottom limit";
    EXPECT_FLOAT_EQ(rig.hero->velocity.y, 0);
}

TEST(CharacterInView, TheViewIsPlacedAfterTheMoveOfTheSameFrameAndStaysWithADeadBody) {
    CameraRig rig({0, 0}, wideLimits);
    rig.hero->IPlay();
    rig.step();
    EXPECT_TRUE(rig.follow->manualControl) << "the character takes the camera over at its first frame";

    rig.stick(1);
    int pushing = 0;
    for (int i = 0; i < 60; ++i) {
        rig.step();
        if (rightEdge(rig) <= 1) continue;  // still inside the focus area
        ++pushing;
        ASSERT_NEAR(rig.cameraX(), rig.heroX() - kSlack, 1e-4f) << "frame " << i;
    }
    EXPECT_GT(pushing, 30);

    rig.hero->Kill();
    const float restsAt = rig.cameraX();
    rig.moveHero(restsAt + 20);
    rig.step(30);
    EXPECT_FLOAT_EQ(rig.cameraX(), restsAt);
}

}  // namespace
