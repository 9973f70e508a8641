// Grenade throwers: the shipped Thrower lobs at a character within reach through its throw clip; an
// automatic thrower keeps throwing whoever is near; without an aim the throw takes its fixed angle.
#include <set>
#include <vector>

#include "enemies/EnemyThrowAttack.h"
#include "enemies/SmartEnemyGrounded.h"
#include "player/weapons/Grenade.h"
#include "runtime/physics/Rigidbody2D.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

class EnemyThrowAttackTest : public EnemyFixture {
protected:
    /// Steps `s` seconds; the game times at which grenades appeared.
    std::vector<float> throwsDuring(float s) {
        std::vector<float> times;
        std::set<const Grenade*> seen;
        std::vector<Grenade*> grenades;
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) {
            frames(1);
            grenades.clear();
            world.findObjectsOfType(grenades);
            for (const Grenade* g : grenades)
                if (seen.insert(g).second) times.push_back(world.time().time);
        }
        return times;
    }
};

TEST_F(EnemyThrowAttackTest, TheThrowerLobsAtACharacterInReachAndTheBlastHurts) {
    Player& p = character({3.5f, 0});
    SmartEnemyGrounded& thrower = component<SmartEnemyGrounded>(&place("Enemies/Thrower", {0, 0}));
    const int full = p.Health;
    const std::vector<float> throws = throwsDuring(4);
    ASSERT_FALSE(throws.empty()) << "the throw clip let go of no grenade";
    EXPECT_EQ(thrower.enemyState, Enemy::ENEMYSTATE::ATTACK);
    EXPECT_EQ(p.Health, full - component<EnemyThrowAttack>(&thrower.entity()).makeDamage);
    EXPECT_GE(played("sounds/explosion"), 1);
}

// The character stands far behind it, never seen: an automatic thrower throws all the same, once
// every throwRate seconds.
TEST_F(EnemyThrowAttackTest, AnAutomaticThrowerThrowsEveryThrowRateWhereverTheCharacterIs) {
    character({-30, 0});
    rt::Entity& e = place("Enemies/Thrower", {0, 0}, {{"EnemyThrowAttack.throwAction", "ThrowAuto"},
                                                       {"EnemyThrowAttack.throwRate", 1.5f}});
    const std::vector<float> throws = throwsDuring(5);
    ASSERT_GE(throws.size(), 3u);
    for (size_t i = 1; i < throws.size(); ++i) EXPECT_NEAR(throws[i] - throws[i - 1], 1.5f, 2.5f * kFrame);
    EXPECT_FALSE(component<SmartEnemyGrounded>(&e).isPlayerDetected);
}

struct AngleCase {
    const char* name;
    bool facingRight;
    rt::Vec2 direction;
    float degrees;
};

class EnemyThrowAngles : public EnemyThrowAttackTest, public ::testing::WithParamInterface<AngleCase> {};

// Without an aim a right-facing thrower throws at angleThrow (60), a left-facing one at 135, not
// at its mirror (120): levels are laid out for that.
TEST_P(EnemyThrowAngles, TheGrenadeLeavesAtItsAngle) {
    const AngleCase& c = GetParam();
    character({-30, 0});
    auto& attack = component<EnemyThrowAttack>(&place("Enemies/Thrower", {0, 5}, {{"EnemyThrowAttack.angleThrow", 60}}));
    attack.Throw(c.facingRight, c.direction);
    std::vector<Grenade*> grenades;
    world.findObjectsOfType(grenades);
    ASSERT_EQ(grenades.size(), 1u);
    EXPECT_NEAR(grenades[0]->entity().eulerAngles().z, c.degrees, 1e-3f);
    frames(1);
    const rt::Vec2 v = component<rt::Rigidbody2D>(&grenades[0]->entity()).velocity();
    const float rad = c.degrees * 3.14159265f / 180;
    EXPECT_NEAR(v.normalized().x, std::cos(rad), 0.05f) << "the force pushes along the throw";
    EXPECT_GT(v.length(), 1);
}

INSTANTIATE_TEST_SUITE_P(Throw, EnemyThrowAngles,
                         ::testing::Values(AngleCase{"rightWithoutAim", true, {0, 0}, 60},
                                           AngleCase{"leftWithoutAim", false, {0, 0}, 135},
                                           AngleCase{"alongTheAim", false, {0.6f, 0.8f}, 53.1301f}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
