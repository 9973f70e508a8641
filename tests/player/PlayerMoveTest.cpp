/*
 * Checks how the character answers the stick: running, turning, slopes, aiming and lying down, and
 * how it behaves when frozen, before play begins and after death. Tests write the axes on the
 * ControllerInput bridge, step the level, and read the character's state. Two of them also check
 * that it reports to the things it stands on or bumps with its head.
 */
#include <gtest/gtest.h>

#include "runtime/core/TypeRegistry.h"
#include "session/GameManager.h"
#include "session/IStandOnEvent.h"
#include "tests/player/TestLevel.h"

namespace {

/// The character on a wide floor (top at y = 0), steered through the joystick axes of the bridge.
class PlayerMoveTest : public ::testing::Test {
protected:
    PlayerMoveTest() : hero(level.hero({0, 0})), input(level.bridge()) {
        level.box({0, -0.5f}, {200, 1});
        // Lands the character before each test body runs, so the tests start from rest on the
        // floor at x = 0.
        level.step(10);
    }

    float x() const { return hero.entity().position().x; }
    float feet() const { return TestLevel::feet(*hero.controller); }

    TestLevel level;
    Player& hero;
    ControllerInput& input;
};

TEST_F(PlayerMoveTest, RunSpeedSettlesAtMoveSpeed) {
    input.Horizontak = 1;
    level.step(60);
    EXPECT_FLOAT_EQ(hero.velocity.x, 3);
    const float before = x();
    level.step();
    // Checks real movement as well as the velocity field: one frame at speed 3 must cover 3 *
    // kFrame units.
    EXPECT_NEAR(x() - before, 3 * TestLevel::kFrame, 1e-5f);
}

struct StickCase {
    float push;
    bool runs;
};

class PlayerStickTest : public PlayerMoveTest, public ::testing::WithParamInterface<StickCase> {};

// The limit is 0.3 in both directions and belongs to the running side: 0.29 leaves the character
// exactly at x = 0, while 0.3 sets it off.
TEST_P(PlayerStickTest, ASlightPushDoesNotRun) {
    input.Horizontak = GetParam().push;
    level.step(30);
    EXPECT_EQ(hero.velocity.x != 0, GetParam().runs);
    EXPECT_EQ(x() != 0, GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(Pushes, PlayerStickTest,
                         ::testing::Values(StickCase{0.29f, false}, StickCase{-0.29f, false}, StickCase{0.3f, true},
                                           StickCase{-0.3f, true}));

TEST_F(PlayerMoveTest, ReleasingTheStickStopsAtOnce) {
    input.Horizontak = 1;
    level.step(30);
    input.Horizontak = 0;
    level.step();
    // An exact zero after one step: there is no sliding to a halt.
    EXPECT_EQ(hero.velocity.x, 0);
}

TEST_F(PlayerMoveTest, TurnsWithTheStickAndNotWhileForcedToStand) {
    input.Horizontak = -1;
    level.step();
    EXPECT_FALSE(hero.isFacingRight);
    // Facing left is shown by mirroring the whole entity, which makes its x scale negative.
    EXPECT_LT(hero.entity().localScale().x, 0);

    hero.ForceStanding(0.5f);
    input.Horizontak = 1;
    const float at = x();
    // Twenty steps are about a third of a second, still inside the forced half second. The stick
    // has no effect, and the Jump below is refused too.
    level.step(20);
    EXPECT_FALSE(hero.isFacingRight);
    EXPECT_FLOAT_EQ(x(), at);
    hero.Jump();
    EXPECT_EQ(hero.velocity.y, 0);

    level.step(20);  // the half second is over
    EXPECT_TRUE(hero.isFacingRight);
    EXPECT_GT(x(), at);
}

struct SlopeRun {
    float degrees;
    bool climbs;
};

class PlayerSlopeTest : public PlayerMoveTest, public ::testing::WithParamInterface<SlopeRun> {};

// 45 degrees is the steepest slope that can be walked. It starts at x = 2 and rises 3, so its top
// is at x = 5. At 46 degrees the character stops at the foot with its front edge, 0.3 ahead of its
// centre, at x = 2.
TEST_P(PlayerSlopeTest, RunsUpWalkableSlopesAndIsStoppedBySteeperOnes) {
    level.slope({2, 0}, GetParam().degrees, 3);
    input.Horizontak = 1;
    level.step(180);
    if (GetParam().climbs) {
        EXPECT_GT(feet(), 2.9f);
        EXPECT_GT(x(), 5);
    } else {
        EXPECT_NEAR(feet(), 0, 1e-3f);
        EXPECT_NEAR(x() + 0.3f, 2, 0.06f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, PlayerSlopeTest, ::testing::Values(SlopeRun{45, true}, SlopeRun{46, false}),
                         [](const auto& p) { return std::to_string(static_cast<int>(p.param.degrees)) + "deg"; });

struct AimCase {
    rt::Vec2 stick;
    int before;
    int aim;
};

class PlayerAimTest : public PlayerMoveTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(PlayerAimTest, AimsInEightDirections) {
    // The old aim differs from the expected one wherever the stick should change it, so an aim
    // that was never updated cannot pass.
    hero.aim_angle = GetParam().before;
    input.Horizontak = GetParam().stick.x;
    input.Vertical = GetParam().stick.y;
    level.step();
    EXPECT_EQ(hero.aim_angle, GetParam().aim);
}

// Pushing left gives the same angles as pushing right, so the aim is relative to the side the
// character faces: {-1, -1} gives -45, not -135.
INSTANTIATE_TEST_SUITE_P(
    Sticks, PlayerAimTest,
    ::testing::Values(AimCase{{0, 0}, 45, 0}, AimCase{{0, 1}, 0, 90}, AimCase{{0, -1}, 0, -90}, AimCase{{1, 0}, 90, 0},
                      AimCase{{-1, 0.3f}, 90, 0}, AimCase{{1, 1}, 0, 45}, AimCase{{-1, -1}, 0, -45},
                      // between the sectors the aim stays where it was
                      AimCase{{0.4f, 0.8f}, -45, -45}, AimCase{{0.4f, -0.8f}, 90, 90}));

struct LieCase {
    rt::Vec2 stick;
    bool lies;
};

class PlayerLieDownTest : public PlayerMoveTest, public ::testing::WithParamInterface<LieCase> {};

TEST_P(PlayerLieDownTest, LiesDownHoldingDownWhileStandingStill) {
    // The collider sits on a child of the character and is switched off while it lies down, which
    // leaves a lower shape to hit.
    rt::Entity& standUp = level.world.create("StandUp", &hero.entity());
    rt::BoxCollider2D& collider = TestLevel::addBox(standUp, {0.6f, 0.5f});
    hero.standUpCollider = &standUp;
    input.Horizontak = GetParam().stick.x;
    input.Vertical = GetParam().stick.y;
    level.step(2);  // the flag shows the input of the frame before
    EXPECT_EQ(hero.isLieDown, GetParam().lies);
    EXPECT_EQ(collider.enabled(), !GetParam().lies);
}

// Down has to be nearly full (-0.8 counts, -0.6 does not) and the sideways push must stay under
// the 0.3 that starts a run.
INSTANTIATE_TEST_SUITE_P(Sticks, PlayerLieDownTest,
                         ::testing::Values(LieCase{{0, -1}, true}, LieCase{{-0.2f, -0.8f}, true}, LieCase{{0, -0.6f}, false},
                                           LieCase{{0.3f, -1}, false}));

TEST_F(PlayerMoveTest, BeforePlayBeginsItFallsButDoesNotMoveSideways) {
    // The other tests here have no session and the character moves freely; adding one in the Menu
    // state is what holds it back.
    rt::Entity& session = level.world.create("GameManager");
    GameManager& game = session.add<GameManager>();
    ASSERT_EQ(game.State, GameState::Menu);
    hero.entity().setPosition(rt::Vec2{0, 3});
    input.Horizontak = 1;
    level.step(30);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_TRUE(hero.isGrounded());
    // Goes through the bridge as a player's key press would, and is ignored until the state is
    // Playing.
    input.Jump();
    level.step();
    EXPECT_TRUE(hero.isGrounded());

    game.State = GameState::Playing;
    input.Jump();
    level.step();
    EXPECT_FALSE(hero.isGrounded());
}

/// Counts what the character reports to the things it touches.
class Touchable final : public rt::Behaviour, public IStandOnEvent {
public:
    void StandOnEvent(rt::Entity* instigator) override {
        ++standOns;
        lastInstigator = instigator;
    }
    void BoxHit() { ++boxHits; }
    int standOns = 0;
    int boxHits = 0;
    rt::Entity* lastInstigator = nullptr;
};

TEST_F(PlayerMoveTest, TellsWhatItStandsOnEveryGroundedFrame) {
    rt::Entity& plate = level.box({0, 1.05f}, {2, 0.1f});  // a plate on a pillar, top at 1.1
    Touchable& touched = plate.add<Touchable>();
    hero.entity().setPosition(rt::Vec2{0, 1.5f});
    level.step(30);
    // Thirty steps include the short drop from 1.5 onto the plate at 1.1, hence the margin of ten
    // frames.
    EXPECT_GE(touched.standOns, 20);
    EXPECT_EQ(touched.lastInstigator, &hero.entity());
}

TEST_F(PlayerMoveTest, AHeadBumpHitsThePlatformBlockAbove) {
    rt::TypeRegistry::global().add<Touchable>("Touchable").operation("BoxHit", &Touchable::BoxHit);
    rt::Entity& block = level.world.create("Block");
    block.setLayer(rt::Layers::index("Platform"));
    // The block's underside is at y = 2, well within a full jump of 3, so the head is sure to meet
    // it.
    block.setPosition(rt::Vec2{0, 2.5f});
    TestLevel::addBox(block, {1, 1});
    Touchable& touched = block.add<Touchable>();  // registered, so BoxHit is reachable by name
    level.step();
    hero.Jump();
    bool bumped = false;
    for (int i = 0; i < 30 && !bumped; ++i) {
        level.step();
        bumped = hero.controller->collisions.above;
    }
    ASSERT_TRUE(bumped);
    level.step();  // the bump is checked in the next per-frame step
    EXPECT_GE(touched.boxHits, 1);
    EXPECT_LE(hero.velocity.y, 0);  // the rise ends at the block
}

TEST_F(PlayerMoveTest, FrozenItNeitherFallsNorMoves) {
    hero.entity().setPosition(rt::Vec2{0, 3});
    hero.Frozen(true);
    input.Horizontak = 1;
    level.step(30);
    // Compared exactly: neither gravity nor the held stick may move a frozen character at all.
    // Once released, the same character falls to the floor.
    EXPECT_EQ(hero.entity().position().xy(), (rt::Vec2{0, 3}));
    hero.Frozen(false);
    level.step(60);
    EXPECT_TRUE(hero.isGrounded());
}

TEST_F(PlayerMoveTest, DeathHopsStopsControlAndRespawnGivesItBack) {
    hero.Kill();
    EXPECT_FALSE(hero.isPlaying);
    EXPECT_TRUE(hero.isDead);
    EXPECT_EQ(hero.Health, 0);
    EXPECT_EQ(hero.velocity.y, 7);
    // Switched off by hand so that the check after RespawnAt shows the respawn turning physics
    // back on.
    hero.controller->HandlePhysic = false;

    hero.RespawnAt({5, 2});
    EXPECT_EQ(hero.entity().position().xy(), (rt::Vec2{5, 2}));
    EXPECT_TRUE(hero.isPlaying);
    EXPECT_EQ(hero.Health, 100);
    EXPECT_TRUE(hero.controller->HandlePhysic);
    EXPECT_TRUE(hero.isBlinking);
    // 1.4 s is 84 frames, so the flag must still be set after 83 and be gone after 85.
    level.step(83);  // 1.4 s of invulnerability
    EXPECT_TRUE(hero.isBlinking);
    level.step(2);
    EXPECT_FALSE(hero.isBlinking);
}

}  // namespace
