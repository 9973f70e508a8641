// Every shipped flying and swimming enemy, busy beside the character: a paused game holds it still,
// and after the final game over it hurts nobody, and those whose work is the character's (the
// bird's dive, the cart's drive) stop.
#include <string>

#include "enemies/flying/SimpleChasePlayer.h"
#include "runtime/audio/AudioSource.h"
#include "tests/level/traps/TrapFixture.h"

namespace {

struct Busy {
    const char* path;
    rt::Vec2 at;              // where it is placed; the character stands at (0, 0)
    bool stopsAfterGameOver;  // else it goes on as its own path or patrol says
};

std::string nameOf(const ::testing::TestParamInfo<Busy>& info) {
    std::string name = info.param.path;
    return name.substr(name.find('/') + 1);
}

class FlyingEnemiesPauseTest : public TrapFixture, public ::testing::WithParamInterface<Busy> {
protected:
    /// Where `e` is after `n` more frames, from where it was.
    float movedIn(const rt::Entity& e, int n) {
        const rt::Vec2 from = e.position().xy();
        frames(n);
        return rt::Vec2::distance(from, e.position().xy());
    }
};

TEST_P(FlyingEnemiesPauseTest, HoldsStillWhilePausedAndHurtsNobodyAfterTheGameOver) {
    const Busy c = GetParam();
    Player& p = hero({0, 0});
    rt::Entity& e = place(c.path, c.at);
    ASSERT_TRUE(stepUntil([&] { return movedIn(e, 1) > 0; }, 3)) << "busy before the pause";
    world.time().timeScale = 0;
    const int health = p.Health;
    EXPECT_EQ(movedIn(e, 90), 0) << "paused";
    EXPECT_EQ(p.Health, health);
    if (auto* cart = e.get<SimpleChasePlayer>()) {
        EXPECT_EQ(cart->EngineAudio->volume, 0) << "its motor quiet";
    }
    world.time().timeScale = 1;
    session->GameOver(true);
    ASSERT_EQ(session->State, GameState::Dead);
    const int afterDeath = p.Health;
    frames(5);
    const float moved = movedIn(e, 120);
    if (c.stopsAfterGameOver) {
        EXPECT_EQ(moved, 0);
    }
    EXPECT_EQ(p.Health, afterDeath);
}

INSTANTIATE_TEST_SUITE_P(ShippedTemplates, FlyingEnemiesPauseTest,
                         ::testing::Values(Busy{"Enemies/Bat", {0, 1}, false}, Busy{"Enemies/Bird", {2.5f, 3}, true},
                                           Busy{"Enemies/Helicopter", {-2, 5}, false},
                                           Busy{"Enemies/LeapingFish", {0, -1}, false},
                                           Busy{"Enemies/JumpingFish", {1, -1}, false},
                                           Busy{"Enemies/PitPlant", {1, -1}, false},
                                           Busy{"Enemies/FireBall", {1, -1}, false},
                                           Busy{"Enemies/MotorCart", {-6, 0}, true}),
                         nameOf);

}  // namespace
