/*
 * Builds a small touch interface from an inline template and checks that fingers on it reach the
 * bridge and, through it, the character. Touches go in at screen points, the event system finds
 * the control under them, and that control calls an operation on the entity "Input" or moves the
 * stick. Further tests give a menu button the selection and check which keys still make the
 * character jump.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "player/JoystickCustom.h"
#include "runtime/core/Application.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/Template.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/UiRegistration.h"
#include "tests/player/TestLevel.h"

namespace {

// A stick on the left, jump and shoot on the right, each held control acting on the scene's
// bridge "Input"; and a menu button.
constexpr const char* kControls = R"({"name": "Canvas", "behaviours": [{"type": "Canvas"}, {"type": "EventSystem"}], "children": [
  {"name": "Stick", "behaviours": [{"type": "RectTransform", "anchoredPosition": [-400, -200], "sizeDelta": [170, 170]}, {"type": "Image"},
                                   {"type": "JoystickCustom", "targetDotImage": "Stick/Knob"}],
   "children": [{"name": "Knob", "behaviours": [{"type": "RectTransform", "sizeDelta": [84, 84]}, {"type": "Image"}]}]},
  {"name": "Jump", "behaviours": [{"type": "RectTransform", "anchoredPosition": [400, -200]}, {"type": "Image"},
      {"type": "Selectable", "navigable": false},
      {"type": "EventTrigger", "pointerDown": [{"target": "/Input", "operation": "Jump"}], "pointerUp": [{"target": "/Input", "operation": "JumpOff"}]}]},
  {"name": "Shoot", "behaviours": [{"type": "RectTransform", "anchoredPosition": [200, -200]}, {"type": "Image"},
      {"type": "EventTrigger", "pointerDown": [{"target": "/Input", "operation": "Shot", "arg": true}],
                               "pointerUp": [{"target": "/Input", "operation": "Shot", "arg": false}]}]},
  {"name": "Menu", "behaviours": [{"type": "RectTransform", "anchoredPosition": [0, 200]}, {"type": "Image"}, {"type": "Button"}]}]})";

// Member order matters: the level comes first because the character and the bridge are taken from
// it. The bridge also has to exist before the template is instantiated, since the controls name
// "/Input" as their target.
class OnScreenControlsTest : public ::testing::Test {
protected:
    OnScreenControlsTest() : hero(level.hero({0, 0})), input(level.bridge()) {
        // The behaviour types named in the template must be registered before it is instantiated.
        // The screen size is fixed because the finger points below are worked out for 1280 x 720.
        rt::registerUiBehaviours();
        rt::Application::setScreenSize(1280, 720);
        level.box({0, -0.5f}, {200, 1});
        ui = rt::Template::fromJson("inline", nlohmann::json::parse(kControls));
        const rt::InstantiateResult made = rt::instantiate(level.world, *ui);
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // build is recorded as a test failure with its error text.
        if (!made) ADD_FAILURE() << made.error;
        canvas = made.root;
        level.step(10);
    }
    /// Finger `id` at a point of the 1280 x 720 screen (y down); it takes effect in the next frame.
    void finger(int id, rt::PointerPhase phase, rt::Vec2 at) { level.input->inject(rt::InputEvent::touch({id, phase, at})); }

    // Centres of the controls, taken from the template's offsets to the screen centre (640, 360)
    // with y turned over: the stick at (-400, -200) becomes 640 - 400 = 240 and 360 + 200 = 560.
    static constexpr rt::Vec2 stick{240, 560}, jump{1040, 560}, shoot{840, 560};
    TestLevel level;
    Player& hero;
    ControllerInput& input;
    std::shared_ptr<const rt::Template> ui;
    rt::Entity* canvas = nullptr;
};

TEST_F(OnScreenControlsTest, AStickFingerAndAButtonFingerWorkAtOnce) {
    finger(1, rt::PointerPhase::Down, stick);
    level.step();
    // The stick is 170 wide, so 100 to the right is outside its image, 85 from centre to edge. The
    // drag must go on there, while a second finger presses jump in the same frame.
    finger(1, rt::PointerPhase::Move, stick + rt::Vec2{100, 0});
    finger(2, rt::PointerPhase::Down, jump);
    level.step();
    EXPECT_FLOAT_EQ(input.Horizontak, 1);
    EXPECT_GT(hero.velocity.y, hero.minJumpVelocity) << "jump went down";
    finger(2, rt::PointerPhase::Up, jump);
    level.step();
    EXPECT_LE(hero.velocity.y, hero.minJumpVelocity) << "letting go cut the rise";
    EXPECT_FLOAT_EQ(input.Horizontak, 1) << "the stick finger still holds";

    finger(3, rt::PointerPhase::Down, shoot);
    level.step();
    EXPECT_TRUE(input.shooting);
    // The bridge learns of the button only here. Finger 3 is still down when the button is hidden,
    // so no release from the finger can be what ends the shooting; the check follows without a
    // step.
    input.btnRange = canvas->findChild("Shoot");
    input.TurnRange(false);
    EXPECT_FALSE(input.shooting) << "hiding a held button lets go of it";
    finger(1, rt::PointerPhase::Up, stick);
    level.step();
    EXPECT_EQ(input.Horizontak, 0);
}

struct MenuKey {
    const char* name;
    bool pad;
    int code;
};

class MenuKeysTest : public OnScreenControlsTest, public ::testing::WithParamInterface<MenuKey> {
protected:
    // Leaves the control down and steps once, which is enough for a jump to show if the press
    // reached the character.
    void press() {
        if (GetParam().pad) level.pad(static_cast<SDL_GameControllerButton>(GetParam().code), true);
        else level.key(static_cast<SDL_Scancode>(GetParam().code), true);
        level.step();
    }
};

// The jump controls a menu also uses are the menu's while it has the selection.
TEST_P(MenuKeysTest, WorkTheSelectedButtonNotTheCharacter) {
    rt::EventSystem::current()->setSelected(canvas->findChild("Menu"));
    press();
    EXPECT_TRUE(hero.isGrounded());
}

// Keypad Enter and the pad's A also jump when no menu has the selection, so these presses have two
// possible takers.
INSTANTIATE_TEST_SUITE_P(Controls, MenuKeysTest,
                         ::testing::Values(MenuKey{"Return", false, SDL_SCANCODE_RETURN}, MenuKey{"KeypadEnter", false, SDL_SCANCODE_KP_ENTER},
                                           MenuKey{"PadA", true, SDL_CONTROLLER_BUTTON_A}),
                         [](const auto& p) { return std::string(p.param.name); });

// The counterpart to the menu keys: with the same button selected, Space still belongs to the
// character, so a selection must not block jumping altogether.
TEST_F(OnScreenControlsTest, SpaceStillJumpsWhileAMenuHasTheSelection) {
    rt::EventSystem::current()->setSelected(canvas->findChild("Menu"));
    level.key(SDL_SCANCODE_SPACE, true);
    level.step();
    EXPECT_FALSE(hero.isGrounded());
}

}  // namespace
