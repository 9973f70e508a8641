// The shipped pulley with the character on it: one side goes down, the other up, always balanced.
#include <gtest/gtest.h>

#include "runtime/core/Log.h"
#include "tests/world/PickupScene.h"
#include "world/switches/TruckleController.h"

namespace {

constexpr float kLevel = 2;     // where the test hangs the platforms
constexpr float kLimit = 2.5f;  // the shipped limits, above the platforms' start

class PulleyTest : public PickupScene {
protected:
    void SetUp() override {
        PickupScene::SetUp();
        pulley = &make("Level/Pulley", {4, kLevel});
        left = pulley->findChild("Left");
        right = pulley->findChild("Right");
        frames(1);
    }
    // Stays constant while the pulley moves, as one side rises by what the other falls. At rest
    // both are at 2, giving 4; with the left at its limit of 4.5 the right is at -0.5.
    float sum() const { return left->position().y + right->position().y; }

    rt::Entity* pulley = nullptr;
    rt::Entity* left = nullptr;
    rt::Entity* right = nullptr;
};

TEST_F(PulleyTest, StandingOnTheRightRaisesTheLeftToItsLimitThenLeftAloneItLevelsAgain) {
    const float balance = sum();
    // Set slightly above the platform so that it lands on it. The 0.3 s that follow keep the
    // landing out of the speed measurement.
    hero->entity().setPosition(rt::Vec2{right->position().x, kLevel + 0.1f});
    seconds(0.3f);
    const float before = left->position().y;
    seconds(0.5f);
    EXPECT_NEAR(left->position().y - before, 1, 0.1f) << "two units a second";
    // Two more seconds are ample: the full 2.5 units take 1.25 s at two units a second. Checking
    // each frame covers the moment of stopping as well, where one side could overrun the other.
    for (int i = 0; i < 120; ++i) {
        world.step(kFrame);
        ASSERT_NEAR(sum(), balance, 1e-3f) << "frame " << i;
    }
    EXPECT_NEAR(left->position().y, kLevel + kLimit, 0.05f) << "stopped at its limit";
    EXPECT_TRUE(hero->isGrounded()) << "the character rode the falling side down";

    // Far off the pulley, so neither side carries weight. Four seconds leave time to return and to
    // show that it rests there without swinging past.
    hero->entity().setPosition(rt::Vec2{-6, 0});
    for (int i = 0; i < 240; ++i) {
        world.step(kFrame);
        ASSERT_NEAR(sum(), balance, 1e-3f) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(left->position().y, kLevel) << "back level, and resting";
    EXPECT_FLOAT_EQ(right->position().y, kLevel);
}

TEST_F(PulleyTest, APulleyWithoutBothPlatformsSaysSoAndMovesNothing) {
    rt::LogCapture log;
    rt::Entity& broken = world.create("Half pulley");
    rt::Entity& deck = world.create("Deck");
    auto& controller = broken.add<TruckleController>();
    controller.firstPlatform = &deck;
    // Called directly, as if the character stood there, so that the pulley has a reason to move. A
    // second of frames must still give one log line, not one per frame.
    controller.PlayerStandOn(true, true);
    seconds(1);
    EXPECT_FLOAT_EQ(deck.position().y, 0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].message.find("\"Half pulley\""), std::string::npos);
}

}  // namespace
