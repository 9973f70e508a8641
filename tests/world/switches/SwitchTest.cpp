// The shipped pressure switch and spring under the character and under other things.
#include <gtest/gtest.h>

#include "runtime/core/Log.h"
#include "runtime/core/TypeRegistry.h"
#include "tests/world/PickupScene.h"
#include "world/switches/PressureSwitchEvent.h"
#include "world/switches/Spring.h"

namespace {

/// Counts the messages a switch sends.
class SwitchReceiver final : public rt::Behaviour {
public:
    int on = 0, off = 0;
    void On() { ++on; }
    void Off() { ++off; }
};

class SwitchTest : public PickupScene {
protected:
    static void SetUpTestSuite() {
        // This static function hides the base one, so the base has to be called here or the
        // behaviours in the shipped templates would stay unregistered.
        PickupScene::SetUpTestSuite();
        // The two methods are registered under names, so a switch can call them without knowing
        // this class.
        rt::TypeRegistry::global().add<SwitchReceiver>("SwitchReceiver").operation("On", &SwitchReceiver::On).operation("Off", &SwitchReceiver::Off);
    }
    void SetUp() override {
        PickupScene::SetUp();
        plate = &make("Level/PressureSwitch", {4, 0});
        plate->setPosition(rt::Vec2{4, 0.3f});  // on top of the floor, as a plate set into the ground stands flush
        receiver = &world.create("Door").add<SwitchReceiver>();
        press().targetObject = &receiver->entity();
        frames(1);
    }
    PressureSwitchEvent& press() const { return *plate->get<PressureSwitchEvent>(); }
    void key(SDL_Scancode code, bool down) { input->inject(rt::InputEvent::key(code, down)); }

    rt::Entity* plate = nullptr;
    SwitchReceiver* receiver = nullptr;
};

TEST_F(SwitchTest, TheCharacterHoldsItDownUntilItLeavesTheGround) {
    hero->entity().setPosition(rt::Vec2{4, 0.3f});
    seconds(0.5f);
    ASSERT_TRUE(press().state);
    EXPECT_EQ(receiver->on, 1) << "once per press, though the character stands on it every frame";
    EXPECT_EQ(played()["sounds/switch_on"], 1);

    // Walks off along the floor's level (the plate is set into it): still pressed.
    plate->setPosition(rt::Vec2{4, 0});
    // Two units from the plate but still on the floor: the release depends on leaving the ground,
    // not on distance from the plate.
    hero->entity().setPosition(rt::Vec2{6, 0});
    seconds(1);
    EXPECT_TRUE(press().state);
    EXPECT_EQ(receiver->off, 0);

    // Runs 1.5 s, so the character has landed again by the time of the checks. It lands away from
    // the plate and does not press it anew.
    jump();
    EXPECT_FALSE(press().state);
    EXPECT_EQ(receiver->off, 1);
    EXPECT_EQ(played()["sounds/switch_off"], 1);
    EXPECT_EQ(receiver->on, 1);
}

TEST_F(SwitchTest, ACrateHoldsItDownForGoodAndAPressedSwitchIgnoresMore) {
    rt::Entity& crate = world.create("Crate");
    // The crate has to come first. It then owns the press, so the character's later arrival and
    // take-off change nothing, and the second call finds the switch already down.
    press().StandOnEvent(&crate);
    press().StandOnEvent(&crate);
    hero->entity().setPosition(rt::Vec2{4, 0.3f});
    seconds(0.5f);
    jump();
    seconds(1);
    EXPECT_TRUE(press().state);
    EXPECT_EQ(receiver->on, 1);
    EXPECT_EQ(receiver->off, 0);
    EXPECT_EQ(played()["sounds/switch_on"], 1);
}

TEST_F(SwitchTest, ItSlidesItsTargetToThePressedPlaceAndBackFaster) {
    rt::Entity& bars = make("Level/GateBars", {10, 0});
    press().target = &bars;
    press().start();  // picks up the target set after its first frame
    // Reported as standing on the plate without being moved there, which makes its later take-off
    // the release.
    press().StandOnEvent(&hero->entity());
    seconds(0.5f);
    // The bars rise 3 units in one second, so half a second gives 1.5. The tolerance is just over
    // one frame's travel, 3 / 60 = 0.05.
    EXPECT_NEAR(bars.position().y, 1.5f, 0.06f) << "halfway up after half a second";
    seconds(0.6f);
    EXPECT_FLOAT_EQ(bars.position().y, 3);
    jump();  // released on take-off; a third of a second back down
    EXPECT_FLOAT_EQ(bars.position().y, 0);
}

TEST_F(SwitchTest, WithoutATargetItWarnsAtEachPressAndRelease) {
    press().targetObject = {};
    rt::LogCapture log;
    press().StandOnEvent(&hero->entity());
    frames(1);
    jump();
    int warnings = 0;
    // Compares the whole line, including the entity's name, and adds one for each match: one for
    // the press and one for the release.
    for (const rt::LogLine& line : log.lines()) warnings += line.message == "NEED SET TARGET TO THIS: PressureSwitch";
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(played()["sounds/switch_off"], 1) << "it works otherwise";
}

TEST_F(SwitchTest, ASpringThrowsTheCharacterOnlyAndGivesBackItsAirJumps) {
    rt::Entity& spring = make("Level/Spring", {-4, 0});
    rt::Entity& box = world.create("Box");
    spring.get<Spring>()->StandOnEvent(&box);
    frames(1);
    EXPECT_LE(hero->velocity.y, 0) << "a box on the spring does not throw the character far away";

    // Set here so that the 2 expected below does not depend on the shipped maximum.
    hero->numberOfJumpMax = 2;
    hero->entity().setPosition(rt::Vec2{-4, 0.5f});
    // Long enough to touch the spring, yet short enough that gravity has not used up much of the
    // throw before the speed is read.
    frames(3);
    EXPECT_GT(hero->velocity.y, 10);
    EXPECT_EQ(hero->numberOfJumpLeft, 2);
    EXPECT_EQ(played()["sounds/spring"], 1);
    seconds(0.5f);
    EXPECT_GT(hero->entity().position().y, 4.5f) << "the shipped spring throws higher than a full jump (3)";
}

}  // namespace
