// The charging boss as its shipped template makes it, in an arena between two walls with the real
// character.
#include <gtest/gtest.h>

#include <vector>

#include "bosses/hogrider/BOSS_HOGRIDER.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

constexpr float kWallX = 8;  // the walls' inner faces

class HogRiderTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        session->playerLayer = rt::Layers::mask({"Player"});
        session->groundLayer = rt::Layers::mask({"Ground", "Platform"});
        // Each wall is 1 wide, so its centre lies 0.5 beyond kWallX to put the inner face at 8 or
        // -8. It stands on the fixture's floor, from y 0 to 4.
        ground({-kWallX - 0.5f, 2}, {1, 4});
        ground({kWallX + 0.5f, 2}, {1, 4});
    }
    /// The shipped boss; `set` overrides fields by their full names ("BOSS_HOGRIDER.health").
    BOSS_HOGRIDER& boss(rt::Vec2 at, const rt::Json& set = rt::Json::object()) {
        return component<BOSS_HOGRIDER>(&place("Bosses/HogRider", at, set));
    }
    // Read from the star effect itself; a boss without one never counts as stunned.
    static bool stunned(const BOSS_HOGRIDER& b) { return b.stunningFX && b.stunningFX->activeSelf(); }

    // Game times of the charges' starts and of each stun's start and end.
    struct Cycle {
        std::vector<float> charges, stuns, recoveries;
    };
    Cycle watch(BOSS_HOGRIDER& b, float seconds) {
        Cycle c;
        bool wasCharging = false, wasStunned = false;
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            world.step(kFrame);
            const float now = world.time().time;
            // `moving` alone is not enough: a frame in which the boss is stunned is not counted as
            // charging, whatever that flag says.
            const bool charging = b.moving && !stunned(b);
            // Only changes between frames are recorded. Both flags start false, so a state that
            // already holds on the first frame counts as a start. Each recovery needs a stun
            // before it, so recoveries[i] always belongs to stuns[i], though the last stun may
            // have no recovery yet.
            if (charging && !wasCharging) c.charges.push_back(now);
            if (stunned(b) && !wasStunned) c.stuns.push_back(now);
            if (!stunned(b) && wasStunned) c.recoveries.push_back(now);
            wasCharging = charging;
            wasStunned = stunned(b);
        }
        return c;
    }
};

TEST_F(HogRiderTest, ChargesSoonAfterPlayThenAgainAfterEachStunAndWait) {
    character({-4, 0});
    // Without damage the character lives through all the charges of the 24 s watched.
    BOSS_HOGRIDER& b = boss({2, 0}, {{"GiveDamageToPlayer.DamageToPlayer", 0}});
    frames(2);
    EXPECT_FALSE(stunned(b)) << "the stars show only after a crash";
    const float played = world.time().time;
    b.Play();
    const Cycle c = watch(b, 24);
    ASSERT_GE(c.charges.size(), 3u);
    ASSERT_GE(c.recoveries.size(), 2u);
    EXPECT_GE(c.charges[0] - played, 0.5f);
    EXPECT_LE(c.charges[0] - played, 1 + kFrame);
    for (size_t i = 0; i < c.recoveries.size(); ++i) {
        // Both ends of a stun are seen only at whole frames, so the measured length can be off by
        // about one.
        EXPECT_NEAR(c.recoveries[i] - c.stuns[i], b.stunningTime, 1.5f * kFrame) << "stun " << i;
        // The first charge comes before the first stun, so the one after recovery i is charges[i +
        // 1]. The watch may end during the last wait, before that charge exists.
        if (i + 1 >= c.charges.size()) break;
        EXPECT_GE(c.charges[i + 1] - c.recoveries[i], b.minDelay - kFrame) << "wait " << i;
        EXPECT_LE(c.charges[i + 1] - c.recoveries[i], b.maxDelay + kFrame) << "wait " << i;
    }
}

TEST_F(HogRiderTest, AChargeRunsThroughTheCharacterAndEndsOnlyAtTheWall) {
    Player& hero = character({-2, 0});
    BOSS_HOGRIDER& b = boss({3, 0});
    const int full = hero.Health;
    frames(2);
    b.Play();
    // Gives up after 360 frames, so a boss that never crashes fails the next check instead of
    // hanging the test.
    for (int frame = 0; frame < 6 * 60 && !stunned(b); ++frame) world.step(kFrame);
    ASSERT_TRUE(stunned(b)) << "it crashed";
    EXPECT_LT(hero.Health, full) << "running into it hurts";
    const float halfWidth = 1.2f;  // of its box
    // The boss runs left from x 3, so at the wall its centre should be at -8 + 1.2 = -6.8, well
    // past the character's starting place at -2.
    EXPECT_NEAR(b.entity().position().x - halfWidth, -kWallX, 0.2f) << "it stopped at the wall, not at the character";
    EXPECT_EQ(played("sounds/hog_crash"), 1);
    EXPECT_EQ(played("sounds/hog_crack"), 1) << "every crash sound plays";
}

TEST_F(HogRiderTest, HitsBeforePlayAreIgnoredAndItsDeathEndsTheLevelOnce) {
    character({-6, 0});
    BOSS_HOGRIDER& b = boss({3, 0});
    frames(2);
    b.TakeDamage(100, {}, nullptr, {});
    EXPECT_EQ(b.currentHealth, b.health) << "before Play";
    b.Play();
    b.TakeDamage(100, {}, nullptr, {});
    EXPECT_EQ(b.currentHealth, b.health - 100);
    // 100 is already gone, so a blow of the full health is more than enough to kill.
    b.TakeDamage(b.health, {}, nullptr, {});
    b.TakeDamage(b.health, {}, nullptr, {});  // a hit on the dead body changes nothing
    EXPECT_TRUE(b.isDead);
    // Together with the 0.2 s below this brackets the end of the level between 4.4 and 4.6 s after
    // the death, with all seven explosions already played.
    seconds(4.4f);
    EXPECT_EQ(session->State, GameState::Playing) << "still exploding";
    EXPECT_EQ(played("sounds/hog_die"), 1);
    EXPECT_EQ(played("sounds/explosion"), 7);
    seconds(0.2f);
    EXPECT_EQ(session->State, GameState::Finish);
    // The body is switched off, not destroyed, so `b` can still be read here.
    EXPECT_FALSE(b.entity().activeSelf());
    seconds(2);
    EXPECT_EQ(played("sounds/explosion"), 7) << "the sequence ran once";
}

}  // namespace
