#include <string>
#include <vector>

#include "runtime/physics/Rigidbody2D.h"
#include "tests/enemies/special/SpecialFixture.h"

namespace {

enum class AfterGameOver { GoesOn, Stands };

struct SpecialCase {
    const char* name;
    const char* resourcePath;
    rt::Vec2 at;
    AfterGameOver afterGameOver;  // what each does once the character is finally dead
};

class SpecialEnemiesPause : public SpecialFixture, public ::testing::WithParamInterface<SpecialCase> {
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

// Every special enemy, as shipped and woken by the character 3 units away, stops still while the
// game is paused and goes on after; after the final game over the walkers stand, and the others
// carry on as they do regardless of the session (turrets and tanks keep firing).
TEST_P(SpecialEnemiesPause, EachStopsWhilePausedAndKeepsToItsRuleAfterTheGameOver) {
    const SpecialCase& c = GetParam();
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
    Shipped, SpecialEnemiesPause,
    ::testing::Values(SpecialCase{"Spider", "Enemies/Spider", {3, 4}, AfterGameOver::GoesOn},
                      SpecialCase{"Tank", "Enemies/Tank", {3, 0}, AfterGameOver::GoesOn},
                      SpecialCase{"Turret", "Enemies/Turret", {3, 0}, AfterGameOver::GoesOn},
                      SpecialCase{"Jumper", "Enemies/Jumper", {3, 0}, AfterGameOver::GoesOn},
                      SpecialCase{"Hider", "Enemies/Hider", {3, 0}, AfterGameOver::GoesOn},
                      SpecialCase{"Popper", "Enemies/Popper", {3, 0}, AfterGameOver::GoesOn},
                      SpecialCase{"Snail", "Enemies/Snail", {3, 0}, AfterGameOver::Stands},
                      SpecialCase{"Blob", "Enemies/Blob", {3, 0}, AfterGameOver::Stands},
                      SpecialCase{"Hanger", "Enemies/Hanger", {3, 4}, AfterGameOver::GoesOn},
                      SpecialCase{"FireSpirit", "Enemies/FireSpirit", {3, 2}, AfterGameOver::GoesOn},
                      SpecialCase{"FlameJet", "Enemies/FlameJet", {3, 0}, AfterGameOver::GoesOn}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
