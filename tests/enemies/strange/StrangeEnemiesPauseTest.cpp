#include <string>
#include <vector>

#include "runtime/physics/Rigidbody2D.h"
#include "tests/enemies/strange/StrangeFixture.h"

namespace {

enum class AfterGameOver { GoesOn, Stands };

struct StrangeCase {
    const char* name;
    const char* resourcePath;
    rt::Vec2 at;
    AfterGameOver afterGameOver;  // what each does once the character is finally dead
};

class StrangeEnemiesPause : public StrangeFixture, public ::testing::WithParamInterface<StrangeCase> {
protected:
    /// Where every live entity is (bullets and effects included) and how many sounds have played:
    /// what changes when anything in the scene acts.
    std::vector<float> scene() const {
        std::vector<float> s;
        world.forEachEntity([&](const rt::Entity& e) {
            if (!e.activeInHierarchy()) return;
            s.push_back(e.position().x);
            s.push_back(e.position().y);
        });
        s.push_back(static_cast<float>(device->records().size()));
        return s;
    }
    /// True when the enemy moved or sounded over `time` seconds.
    bool acts(float time) {
        const std::vector<float> before = scene();
        seconds(time);
        return scene() != before;
    }
};

// Every strange enemy, as shipped and woken by the character 3 units away, stops still while the
// game is paused and goes on after; after the final game over the walkers stand, and the others
// carry on as they do regardless of the session (turrets and tanks keep firing).
TEST_P(StrangeEnemiesPause, EachStopsWhilePausedAndKeepsToItsRuleAfterTheGameOver) {
    const StrangeCase& c = GetParam();
    Player& hero = character({0, 0});
    rt::Entity& enemy = place(c.resourcePath, c.at);
    if (rt::Entity* monster = enemy.findChild("Monster")) component<rt::Rigidbody2D>(monster).setKinematic(false);
    seconds(0.6f);
    ASSERT_TRUE(acts(3)) << "awake and at work";

    world.time().timeScale = 0;
    EXPECT_FALSE(acts(2)) << "paused";
    world.time().timeScale = 1;
    EXPECT_TRUE(acts(3)) << "going on";

    hero.Kill();
    session->GameOver(true);
    ASSERT_EQ(session->State, GameState::Dead);
    frames(1);
    if (c.afterGameOver == AfterGameOver::GoesOn) {
        EXPECT_TRUE(acts(3));
        return;
    }
    const rt::Vec3 stood = enemy.position();
    seconds(1.5f);
    EXPECT_EQ(enemy.position(), stood) << "it stands";
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, StrangeEnemiesPause,
    ::testing::Values(StrangeCase{"Spider", "Enemies/Spider", {3, 4}, AfterGameOver::GoesOn},
                      StrangeCase{"Tank", "Enemies/Tank", {3, 0}, AfterGameOver::GoesOn},
                      StrangeCase{"Turret", "Enemies/Turret", {3, 0}, AfterGameOver::GoesOn},
                      StrangeCase{"Jumper", "Enemies/Jumper", {3, 0}, AfterGameOver::GoesOn},
                      StrangeCase{"Hider", "Enemies/Hider", {3, 0}, AfterGameOver::GoesOn},
                      StrangeCase{"Popper", "Enemies/Popper", {3, 0}, AfterGameOver::GoesOn},
                      StrangeCase{"Snail", "Enemies/Snail", {3, 0}, AfterGameOver::Stands},
                      StrangeCase{"Blob", "Enemies/Blob", {3, 0}, AfterGameOver::Stands},
                      StrangeCase{"Hanger", "Enemies/Hanger", {3, 4}, AfterGameOver::GoesOn},
                      StrangeCase{"FireSpirit", "Enemies/FireSpirit", {3, 2}, AfterGameOver::GoesOn},
                      StrangeCase{"FlameJet", "Enemies/FlameJet", {3, 0}, AfterGameOver::GoesOn}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
