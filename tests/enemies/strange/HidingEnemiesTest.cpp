#include <algorithm>

#include "enemies/EnemyPool.h"
#include "enemies/Facing.h"
#include "enemies/strange/EnemyHideAndShow.h"
#include "enemies/strange/EnemyHitAndHide.h"
#include "enemies/strange/EnemyJumping.h"
#include "runtime/data/TemplateRef.h"
#include "tests/enemies/strange/StrangeFixture.h"

namespace {

constexpr const char* kPopper = "Enemies/Popper";

class HidingEnemiesTest : public StrangeFixture {
protected:
    /// A real bullet of the character's gun, fired at the popper from 2 units to its left.
    void shootAt(const EnemyHitAndHide& popper, Player& hero) {
        const rt::TemplateRef bullet{rt::Template::find("Weapons/Bullet")};
        pool->PreloadIfMissing(bullet, 2);
        const rt::Vec2 at = popper.entity().position().xy() + rt::Vec2{-2, 0.6f};
        EnemyPool::shoot(bullet, at, hero.entity(), {1, 0}, 10, 10);
        seconds(0.3f);
    }
};

// The shipped popper cannot be hurt behind its cover: a bullet flies through it while it hides and
// hits it only while it is out.
TEST_F(HidingEnemiesTest, APopperTakesNoDamageWhileHidden) {
    Player& hero = character({-30, 0});
    EnemyHitAndHide& popper = spawn<EnemyHitAndHide>(kPopper, {0, 0});
    frames(2);
    shootAt(popper, hero);
    EXPECT_FLOAT_EQ(popper.currentHealth, popper.health) << "hidden";

    hero.entity().setPosition(rt::Vec2{-4, 0});
    seconds(0.6f);
    ASSERT_TRUE(popper.isAttacking);
    shootAt(popper, hero);
    EXPECT_FLOAT_EQ(popper.currentHealth, popper.health - 10) << "out";
}

// After its throw it hides for its random wait, however close the character stays, and only then
// comes out again.
TEST_F(HidingEnemiesTest, APopperWaitsInCoverBetweenAttacks) {
    character({-4, 0});
    EnemyHitAndHide& popper = spawn<EnemyHitAndHide>(kPopper, {0, 0}, {{"EnemyHitAndHide.showRandomMin", 1.5},
                                                                        {"EnemyHitAndHide.showRandomMax", 1.5}});
    const rt::Collider& cover = component<rt::Collider>(&popper.entity());
    frames(2);
    seconds(2.1f);  // out 0.5 s, throwing 1.5 s
    EXPECT_FALSE(cover.enabled()) << "back in cover";
    EXPECT_EQ(played("sounds/throw"), 1);
    seconds(1.2f);
    EXPECT_FALSE(cover.enabled()) << "still waiting with the character in front";
    seconds(0.5f);
    EXPECT_TRUE(cover.enabled()) << "out again";
}

struct PopperDeathCase {
    const char* dieBehavior;
    float bodySeconds;
};

class PopperDeaths : public HidingEnemiesTest, public ::testing::WithParamInterface<PopperDeathCase> {};

TEST_P(PopperDeaths, AKilledPopperGoesAsItsDeathSays) {
    const PopperDeathCase& c = GetParam();
    character({-4, 0});
    EnemyHitAndHide& popper = spawn<EnemyHitAndHide>(kPopper, {0, 0}, {{"EnemyHitAndHide.dieBehavior", c.dieBehavior}});
    const rt::EntityRef body = &popper.entity();
    seconds(0.6f);
    popper.TakeDamage(100, {0, 0}, nullptr, {});
    popper.TakeDamage(100, {0, 0}, nullptr, {});
    EXPECT_EQ(played("sounds/enemy_die"), 1);
    seconds(c.bodySeconds - 0.1f);
    EXPECT_EQ(static_cast<bool>(body), c.bodySeconds > 0.1f);
    seconds(0.2f);
    EXPECT_FALSE(body);
}

INSTANTIATE_TEST_SUITE_P(Deaths, PopperDeaths,
                         ::testing::Values(PopperDeathCase{"NORMAL", 1}, PopperDeathCase{"FALLOUT", 1},
                                           PopperDeathCase{"BLOWUP", 0}),
                         [](const auto& test) { return std::string(test.param.dieBehavior); });

// The shipped hider stays in its barrel until it sees the character, then shows itself and throws
// grenades at it.
TEST_F(HidingEnemiesTest, AHiderShowsItselfAndThrowsOnceItSeesTheCharacter) {
    Player& hero = character({-30, 0});
    EnemyHideAndShow& hider = spawn<EnemyHideAndShow>("Enemies/Hider", {0, 0});
    seconds(2);
    EXPECT_FALSE(hider.isDetectedPlayer);
    hero.entity().setPosition(rt::Vec2{-4, 0});
    seconds(3);
    EXPECT_TRUE(hider.isDetectedPlayer);
    EXPECT_FALSE(facesRight(hider.entity())) << "turned to the character";
    EXPECT_GE(played("sounds/explosion"), 1) << "its grenade burst";
}

// A jumper turns round only when it stands against a wall as it leaps.
TEST_F(HidingEnemiesTest, AJumperTurnsOnlyAtAWall) {
    character({-30, 0});
    ground({4.5f, 2}, {1, 4});  // a wall whose face is at x 4
    EnemyJumping& jumper = spawn<EnemyJumping>("Enemies/Jumper", {0, 0});
    float maxX = 0;
    bool turned = false;
    for (int i = 0; i < 8 * 60 && !turned; ++i) {
        frames(1);
        maxX = std::max(maxX, jumper.entity().position().x);
        turned = jumper.direction.x < 0;
        if (!turned) {
            EXPECT_GT(jumper.direction.x, 0) << "it never turns in the open";
        }
    }
    ASSERT_TRUE(turned);
    EXPECT_GT(maxX, 3.3f) << "it reached the wall";
    EXPECT_LT(maxX, 4.0f);
    seconds(3);
    EXPECT_LT(jumper.entity().position().x, maxX - 1) << "and hops back";
}

// A dead jumper lies where it fell and hurts nobody: the character standing on it keeps its health.
TEST_F(HidingEnemiesTest, ADeadJumperLiesStillAndHarmless) {
    Player& hero = character({-30, 0});
    EnemyJumping& jumper = spawn<EnemyJumping>("Enemies/Jumper", {0, 0});
    const rt::EntityRef body = &jumper.entity();
    seconds(0.5f);
    jumper.TakeDamage(500, {0, 0}, nullptr, {});
    seconds(1);
    ASSERT_TRUE(body) << "it stays";
    const rt::Vec3 lying = jumper.entity().position();
    hero.entity().setPosition(lying.xy());
    const int health = hero.Health;
    seconds(2);
    EXPECT_EQ(hero.Health, health);
    EXPECT_EQ(jumper.entity().position(), lying) << "no more hops";
}

}  // namespace
