#include "enemies/strange/MonsterSimpleAI.h"
#include "enemies/strange/MonsterSnail.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Log.h"
#include "tests/enemies/strange/StrangeFixture.h"

namespace {

class SnailTest : public StrangeFixture {
protected:
    MonsterSnail& snail(int hits) {
        return spawn<MonsterSnail>("Enemies/Snail", {0, 0}, {{"MonsterSnail.maxHitToKill", hits}, {"MonsterSnail.healthType", "HealthAmount"}});
    }
    bool inShell(const MonsterSnail& s) const { return component<rt::Animator>(&s.entity()).getBool("hit"); }
};

struct ShellCase {
    const char* name;
    int maxHitToKill;
    float secondHitAfter;  // seconds after the first; 0: none
    bool dead;             // once the shell time is over
};

class SnailShell : public SnailTest, public ::testing::WithParamInterface<ShellCase> {};

// The shipped snail counts hits whatever it was set to; with one hit left it withdraws for 3 s and
// comes out whole, unless a hit in the shell kills it. A one-hit snail never uses its shell.
TEST_P(SnailShell, TheShellSavesASnailThatIsNotHitAgain) {
    const ShellCase& c = GetParam();
    character({-30, 0});
    const rt::LogCapture log;
    MonsterSnail& s = snail(c.maxHitToKill);
    const rt::EntityRef body = &s.entity();
    frames(1);
    EXPECT_EQ(s.healthType, EnemyAI::HealthType::HitToKill);
    s.TakeDamage(1, {0, 0}, nullptr, {});
    EXPECT_EQ(inShell(s), c.maxHitToKill == 2);
    EXPECT_EQ(s.isDead, c.maxHitToKill == 1) << "the one-hit snail dies at once";
    if (c.secondHitAfter > 0) {
        seconds(c.secondHitAfter);
        s.TakeDamage(1, {0, 0}, nullptr, {});
    }
    seconds(3.2f - c.secondHitAfter);
    EXPECT_FALSE(log.contains(rt::LogLevel::Warning, "anim/snail")) << "its shell is a bool, not the walker's hit trigger";
    if (c.dead) {
        seconds(1);
        EXPECT_FALSE(body) << "dead and gone";
        return;
    }
    ASSERT_TRUE(body);
    EXPECT_FALSE(s.isDead);
    EXPECT_FALSE(inShell(s));
    EXPECT_EQ(s.currentHitLeft, 2) << "all its hits back";
    const float x = s.entity().position().x;
    seconds(1);
    EXPECT_LT(s.entity().position().x, x - 0.3f) << "walking again";
}

INSTANTIATE_TEST_SUITE_P(Hits, SnailShell,
                         ::testing::Values(ShellCase{"OneHitKills", 1, 0, true}, ShellCase{"LeftAlone", 2, 0, false},
                                           ShellCase{"HitInTheShell", 2, 2.5f, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// The shell stands still: a snail in it does not walk.
TEST_F(SnailTest, ASnailInItsShellStandsStill) {
    character({-30, 0});
    MonsterSnail& s = snail(2);
    seconds(0.5f);
    s.TakeDamage(1, {0, 0}, nullptr, {});
    const float x = s.entity().position().x;
    seconds(1.5f);
    EXPECT_NEAR(s.entity().position().x, x, 0.05f);
}

// The shipped blob dies in the frame of its third hit and shows its hit and death on its animator.
TEST_F(SnailTest, ABlobDiesInTheFrameOfTheLethalHit) {
    character({-30, 0});
    MonsterSimpleAI& blob = spawn<MonsterSimpleAI>("Enemies/Blob", {0, 0});
    const rt::Animator& anim = component<rt::Animator>(&blob.entity());
    frames(1);
    blob.TakeDamage(1, {0, 0}, nullptr, {});
    frames(2);
    EXPECT_TRUE(anim.isInState("Hit"));
    blob.TakeDamage(1, {0, 0}, nullptr, {});
    seconds(0.5f);
    blob.TakeDamage(1, {0, 0}, nullptr, {});
    EXPECT_EQ(played("sounds/enemy_die"), 1) << "dead at once, not after the stun";
    frames(2);
    EXPECT_TRUE(anim.isInState("Dead"));
}

}  // namespace
