/*
 * Drives the bridge between controls and character through injected keys, pad buttons and touches,
 * or by calling its methods directly, then steps the level and checks the character's or the
 * bridge's state. A shared fixture supplies a floor, a character standing on it and the bridge;
 * the joystick tests add a stick whose drags end up in the bridge's two axes. Injected input shows
 * its effect only after a step, whereas several direct calls are checked at once. The last test
 * covers the trace row that reports the character's state.
 */
#include <gtest/gtest.h>

#include "player/JoystickCustom.h"
#include "player/PlayerTrace.h"
#include "player/weapons/RangeAttack.h"
#include "runtime/core/Log.h"
#include "runtime/store/PrefsStore.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"
#include "tests/player/TestLevel.h"

namespace {

// Until a test adds a GameManager, the level has none, and the controls work as during play. The
// level is declared first because the character and the bridge are references into it, bound in
// member order.
class ControllerInputTest : public ::testing::Test {
protected:
    ControllerInputTest() : hero(level.hero({0, 0})), input(level.bridge()) {
        // The floor's centre is half a unit down and it is one unit thick, so its top lies at y =
        // 0. The ten steps let the character settle there, since the jump tests start from a
        // grounded character.
        level.box({0, -0.5f}, {200, 1});
        level.step(10);
    }

    TestLevel level;
    Player& hero;
    ControllerInput& input;
};

// One way to press jump. The code is an int because it holds a value of either of two SDL enums;
// the pad flag says which one.
struct JumpControl {
    const char* name;
    bool pad;
    int code;
};

class ControllerInputJumpTest : public ControllerInputTest, public ::testing::WithParamInterface<JumpControl> {
protected:
    void press(bool down) {
        if (GetParam().pad) level.pad(static_cast<SDL_GameControllerButton>(GetParam().code), down);
        else level.key(static_cast<SDL_Scancode>(GetParam().code), down);
    }
};

// Keyboard, gamepad and TV remote reach the same jump; letting go cuts it short.
TEST_P(ControllerInputJumpTest, PressJumpsAndReleaseCutsTheRise) {
    // One frame after the press the rise is still faster than the minimum jump speed. The release
    // then brings it down to that speed or less, which separates a short hop from a full jump.
    press(true);
    level.step();
    EXPECT_FALSE(hero.isGrounded());
    EXPECT_GT(hero.velocity.y, hero.minJumpVelocity);
    press(false);
    level.step();
    EXPECT_LE(hero.velocity.y, hero.minJumpVelocity);
}

INSTANTIATE_TEST_SUITE_P(Controls, ControllerInputJumpTest,
                         ::testing::Values(JumpControl{"Space", false, SDL_SCANCODE_SPACE},
                                           JumpControl{"PadA", true, SDL_CONTROLLER_BUTTON_A},
                                           JumpControl{"RemoteOk", false, SDL_SCANCODE_KP_ENTER}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ControllerInputTest, ShootIsHeldBetweenPressAndRelease) {
    level.key(SDL_SCANCODE_J, true);
    level.step();
    EXPECT_TRUE(input.shooting);
    level.step(5);
    EXPECT_TRUE(input.shooting);
    // The key must be up, and shooting false again, before the pad button goes down; otherwise the
    // last check could pass on the key alone.
    level.key(SDL_SCANCODE_J, false);
    level.step();
    EXPECT_FALSE(input.shooting);
    level.pad(SDL_CONTROLLER_BUTTON_X, true);
    level.step();
    EXPECT_TRUE(input.shooting);
}

// The dart key and the pad's Y throw one of the saved darts, only while the level is played.
TEST_F(ControllerInputTest, DartControlsThrowTheCharactersDarts) {
    rt::PrefsStore::close();
    hero.entity().add<RangeAttack>();
    // Counting from the current stock keeps the test independent of how many darts the store
    // starts with. Two presses, one on each device, must cost exactly two.
    const int darts = GlobalValue::Bullets();
    level.key(SDL_SCANCODE_L, true);
    level.step();
    level.key(SDL_SCANCODE_L, false);
    level.pad(SDL_CONTROLLER_BUTTON_Y, true);
    level.step(2);
    EXPECT_EQ(GlobalValue::Bullets(), darts - 2);
    // Adding a GameManager in the Menu state ends play, so the direct call must leave the count
    // where the two throws put it.
    level.world.create("GameManager").add<GameManager>().State = GameState::Menu;
    input.ThrowDart();
    EXPECT_EQ(GlobalValue::Bullets(), darts - 2);
    rt::PrefsStore::close();
}

// Turning left is checked with no step in between, so the call itself flips the character.
// Disabling the bridge must also drop a held direction, or the character would still be moving
// right when it is enabled again.
TEST_F(ControllerInputTest, MoveButtonsTurnTheCharacterAndStopClearsThem) {
    input.MoveLeft();
    EXPECT_TRUE(input.isMovingLeft);
    EXPECT_FALSE(hero.isFacingRight);
    input.StopMove();
    EXPECT_FALSE(input.isMovingLeft);
    input.MoveRight();
    level.step();
    EXPECT_TRUE(hero.isFacingRight);
    input.setEnabled(false);
    EXPECT_FALSE(input.isMovingRight);
}

TEST_F(ControllerInputTest, OutsidePlayMovementAndJumpAreIgnored) {
    rt::Entity& session = level.world.create("GameManager");
    GameManager& game = session.add<GameManager>();
    // Both calls would show within one step if they got through: the move by turning the character
    // left, the jump by taking it off the floor.
    for (GameState state : {GameState::Menu, GameState::Waiting, GameState::Finish}) {
        game.State = state;
        input.MoveLeft();
        input.Jump();
        level.step();
        EXPECT_FALSE(input.isMovingLeft);
        EXPECT_TRUE(hero.isFacingRight);
        EXPECT_TRUE(hero.isGrounded());
    }
}

TEST_F(ControllerInputTest, OnScreenButtonsAreShownAndHidden) {
    rt::Entity& button = level.world.create("JumpButton");
    input.btnJump = &button;
    input.TurnJump(false);
    EXPECT_FALSE(button.activeSelf());
    input.TurnJump(true);
    EXPECT_TRUE(button.activeSelf());
}

// Uses a bare level because the fixture would add a character. The log capture is set up before
// the bridge so that it catches the error wherever in the start it is reported.
TEST(ControllerInputSetup, ASceneWithoutACharacterIsAnError) {
    TestLevel level;
    rt::LogCapture log;
    level.bridge();
    level.step();
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "There are no Player character on scene"));
}

/// A joystick resting at (200, 200) on the canvas with a range of 5 % of 1280 = 64 units.
class JoystickTest : public ControllerInputTest {
protected:
    // The dot is placed and handed to the stick before the first step, so the stick starts with
    // (200, 200) as its resting point.
    JoystickTest() {
        rt::Entity& e = level.world.create("Joystick");
        dot = &level.world.create("Dot", &e);
        dot->setPosition(rt::Vec2{200, 200});
        stick = &e.add<JoystickCustom>();
        stick->targetDotImage = dot;
        level.step();
    }

    /// A pointer event at canvas point `p` (y up), sent the way the input system reports it.
    void pointer(rt::PointerPhase phase, rt::Vec2 p) {
        // Touches count y downwards from the top, so the canvas height minus y turns the point
        // over. The fixed id 1 makes successive calls one finger's gesture.
        level.input->inject(rt::InputEvent::touch({1, phase, {p.x, rt::Input::kUiSize.y - p.y}}));
        level.step();
    }

    rt::Entity* dot = nullptr;
    JoystickCustom* stick = nullptr;
};

// The drag to x = 400 is 200 units from rest, so the dot stops at 200 + 64 = 264 and the axis
// reads 64 / 64 = 1. At y = 168 the finger is 32 units below rest, which gives -32 / 64 = -0.5.
TEST_F(JoystickTest, DraggingPastTheRangeGivesFullAxesAndReleaseCentresThem) {
    EXPECT_EQ(stick->MovementRange, 64);
    pointer(rt::PointerPhase::Down, {210, 200});
    pointer(rt::PointerPhase::Move, {400, 200});
    EXPECT_FLOAT_EQ(input.Horizontak, 1);
    EXPECT_FLOAT_EQ(input.Vertical, 0);
    EXPECT_EQ(dot->position().xy(), (rt::Vec2{264, 200}));
    pointer(rt::PointerPhase::Move, {200, 168});
    EXPECT_FLOAT_EQ(input.Vertical, -0.5f);
    pointer(rt::PointerPhase::Up, {200, 168});
    EXPECT_EQ(input.Horizontak, 0);
    EXPECT_EQ(input.Vertical, 0);
    EXPECT_EQ(dot->position().xy(), (rt::Vec2{200, 200}));
}

TEST_F(JoystickTest, AHorizontalOnlyStickIgnoresVerticalDrag) {
    stick->axesToUse = JoystickCustom::AxisOption::OnlyHorizontal;
    // Started again so that the new axis choice is in force before the drag.
    stick->start();
    pointer(rt::PointerPhase::Down, {200, 200});
    // 32.7 units become 32, and 32 / 64 = 0.5; the 50 units downwards must not reach the vertical
    // axis.
    pointer(rt::PointerPhase::Move, {232.7f, 150});
    EXPECT_FLOAT_EQ(input.Horizontak, 0.5f);  // truncated to whole units
    EXPECT_EQ(input.Vertical, 0);
}

// The press lands 700 units from the stick, so the later move belongs to no drag although the
// finger is still down.
TEST_F(JoystickTest, APressAwayFromTheStickIsNotADrag) {
    pointer(rt::PointerPhase::Down, {900, 200});
    pointer(rt::PointerPhase::Move, {1000, 200});
    EXPECT_EQ(input.Horizontak, 0);
}

TEST_F(JoystickTest, TheCharacterRunsWithTheStick) {
    pointer(rt::PointerPhase::Down, {200, 200});
    pointer(rt::PointerPhase::Move, {300, 200});
    level.step(60);
    EXPECT_FLOAT_EQ(hero.velocity.x, 3);
}

// Values are rounded to four decimals: 1.234567 becomes 1.2346 and -2.00004 becomes -2. The
// velocity is set after the step so that the simulation cannot change it before the row is read.
// With no floor in this level, grounded is false.
TEST(PlayerTrace, ReportsTheFirstCharacterRoundedOrNull) {
    TestLevel level;
    EXPECT_TRUE(playerTraceFields(level.world).is_null());
    Player& hero = level.hero({1.234567f, 0});
    level.step();
    hero.velocity = {-2.00004f, 0.5f, 0};
    hero.Flip();
    const nlohmann::json row = playerTraceFields(level.world);
    EXPECT_DOUBLE_EQ(row["x"].get<double>(), 1.2346);
    EXPECT_DOUBLE_EQ(row["vx"].get<double>(), -2.0);
    EXPECT_EQ(row["health"], 100);
    EXPECT_EQ(row["facing"], -1);
    EXPECT_EQ(row["playing"], true);
    EXPECT_EQ(row["grounded"], false);
    EXPECT_TRUE(row.contains("y") && row.contains("vy"));
}

}  // namespace
