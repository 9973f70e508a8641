// The shipped gates in front of the character: the locked one waits for the key, the plain one for
// the character on its plate; both rise for good a second after the go-ahead.
#include <gtest/gtest.h>

#include "runtime/core/Log.h"
#include "runtime/render/SpriteRenderer.h"
#include "tests/world/PickupScene.h"
#include "world/switches/TheGate.h"

namespace {

constexpr float kBarsRise = 3;  // the shipped gates' moveY

class GateTest : public PickupScene {
protected:
    void SetUp() override {
        PickupScene::SetUp();
        session->playerLayer = rt::Layers::mask({"Player"});  // as the level scenes set it
    }
    /// The character is put `dx` from `e`, standing on the floor.
    void standAt(const rt::Entity& e, float dx) { hero->entity().setPosition(rt::Vec2{e.position().x + dx, 0}); }
    static float barsY(const rt::Entity& gate) { return gate.findChild("Bars")->position().y; }
    static std::string sign(const rt::Entity& gate) {
        return gate.findChild("Sign")->get<rt::SpriteRenderer>()->sprite.ref();
    }
};

TEST_F(GateTest, ALockedGateRefusesEachArrivalWithoutTheKeyAndTakesTheKeyToOpen) {
    make("Level/Key", {-50, 3});  // somewhere in the level, out of reach
    rt::Entity& gate = make("Level/LockedGate", {6, 0});
    seconds(0.5f);
    EXPECT_EQ(sign(gate), "switches/lock_shut");

    standAt(gate, -0.8f);
    seconds(2);
    EXPECT_EQ(played()["sounds/gate_locked"], 1) << "once per arrival, however long the character waits";
    EXPECT_TRUE(gate.findChild("Hint")->activeSelf()) << "the key hint shows while the character is there";
    EXPECT_FLOAT_EQ(barsY(gate), 0);

    standAt(gate, -6);
    seconds(0.5f);
    EXPECT_FALSE(gate.findChild("Hint")->activeSelf());
    standAt(gate, -0.8f);
    seconds(0.5f);
    EXPECT_EQ(played()["sounds/gate_locked"], 2) << "a new arrival is refused again";

    standAt(gate, -6);
    seconds(0.5f);
    session->isHasKey(true);
    standAt(gate, -0.8f);
    seconds(0.2f);
    EXPECT_FALSE(session->isHasKey()) << "the gate took the key";
    EXPECT_EQ(played()["sounds/gate_unlock"], 1);
    EXPECT_EQ(sign(gate), "switches/lock_open");
    seconds(0.8f);
    EXPECT_FLOAT_EQ(barsY(gate), 0) << "it waits a second before rising";
    seconds(2);
    EXPECT_NEAR(barsY(gate), kBarsRise, 0.011f);
    EXPECT_EQ(played()["sounds/gate_open"], 1);
    EXPECT_EQ(played()["sounds/gate_locked"], 2) << "an unlocked gate never refuses";
}

TEST_F(GateTest, APlainGateRisesForGoodOnceTheCharacterStepsOnItsPlate) {
    rt::Entity& gate = make("Level/Gate", {8, 0});
    seconds(0.5f);
    EXPECT_FLOAT_EQ(barsY(gate), 0);
    standAt(*gate.findChild("Plate"), 0);
    seconds(1.05f);
    EXPECT_FLOAT_EQ(barsY(gate), 0) << "1.1 s or more after the character arrives";
    seconds(0.15f);
    EXPECT_GT(barsY(gate), 0);
    standAt(gate, -6);  // walked away again: an opened gate never closes
    seconds(2);
    EXPECT_NEAR(barsY(gate), kBarsRise, 0.011f);

    // And the character walks through below the risen bars.
    standAt(gate, -1.5f);
    input->inject(rt::InputEvent::key(SDL_SCANCODE_RIGHT, true));
    seconds(1.5f);
    EXPECT_GT(hero->entity().position().x, gate.position().x + 1);
}

TEST_F(GateTest, AGateThatCannotWorkSaysSoOnceNamingItself) {
    struct Case {
        const char* what;
        const char* templ;
        bool withKey;
        const char* logged;  // null: nothing
    };
    const Case cases[] = {
        {"locked, no key anywhere", "Level/LockedGate", false, "locked, but nothing in the level gives a key"},
        {"locked, a key lies in the level", "Level/LockedGate", true, nullptr},
        {"unlocked needs no key", "Level/Gate", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::LogCapture log;
        rt::Entity* key = c.withKey ? &make("Level/Key", {-50, 3}) : nullptr;
        rt::Entity& gate = make(c.templ, {30, 0});
        gate.setName("Gate 7");
        seconds(0.5f);
        int lines = 0;
        for (const rt::LogLine& line : log.lines()) lines += line.message.find("Gate 7") != std::string::npos;
        if (c.logged) {
            EXPECT_EQ(lines, 1);
            EXPECT_TRUE(log.contains(rt::LogLevel::Error, c.logged));
        } else {
            EXPECT_EQ(lines, 0);
        }
        world.destroy(gate);
        if (key) world.destroy(*key);
        frames(1);
    }

    // No gate to move: one line, and the rest stays as it is.
    rt::LogCapture log;
    rt::Entity& broken = world.create("Broken gate");
    broken.add<TheGate>();
    standAt(broken, 0);
    seconds(2);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].message.find("\"Broken gate\": no gate to move"), std::string::npos);
}

}  // namespace
