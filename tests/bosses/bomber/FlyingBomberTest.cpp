// The flying bomber as its shipped template makes it, over flat ground, bombing from the scene's pool.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "bosses/bomber/BOSS_FLYING_BOMBER.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

constexpr float kFlightHeight = 5;

class FlyingBomberTest : public EnemyFixture {
protected:
    BOSS_FLYING_BOMBER& bomber(unsigned seed = 1) {
        world.random().setSeed(seed);
        BOSS_FLYING_BOMBER& b = component<BOSS_FLYING_BOMBER>(&place("Bosses/FlyingBomber", {0, kFlightHeight}));
        frames(1);
        return b;
    }
    int drops() const { return played("sounds/bomber_drop"); }
    /// Steps until the bomber turns; false when it has not within `limit` seconds.
    bool untilTurn(const BOSS_FLYING_BOMBER& b, float limit = 10) {
        const float was = b._direction.x;
        for (int frame = 0; frame < static_cast<int>(limit * 60); ++frame) {
            world.step(kFrame);
            if (b._direction.x != was) return true;
        }
        return false;
    }
    /// The pass from the turn just made to the next: the position index of every bomb dropped.
    std::vector<int> onePass(const BOSS_FLYING_BOMBER& b) {
        std::vector<int> dropped{};
        const float was = b._direction.x;
        int before = drops();
        // The drop at the turn itself was made in the turn's frame.
        if (b.bombCounter == 1 && b.misspoint != 0) dropped.push_back(0);
        for (int frame = 0; frame < 10 * 60; ++frame) {
            world.step(kFrame);
            if (b._direction.x != was) break;
            if (drops() > before) dropped.push_back(b.bombCounter - 1);
            before = drops();
        }
        return dropped;
    }
};

TEST_F(FlyingBomberTest, DropsNothingUntilItsFirstTurnThenLeavesOneRandomGapInEveryPass) {
    std::set<int> firstGaps;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u}) {
        SCOPED_TRACE(seed);
        BOSS_FLYING_BOMBER& b = bomber(seed);
        const int earlier = drops();
        b.Play();
        ASSERT_TRUE(untilTurn(b));
        EXPECT_LE(b.entity().position().x, b.leftPos.x) << "the first leg flies to the far turning point";
        const int beforeTurn = drops() - earlier - (b.misspoint == 0 ? 0 : 1);
        EXPECT_EQ(beforeTurn, 0) << "no bomb on the first leg";
        for (int pass = 0; pass < 3; ++pass) {
            const int gap = b.misspoint;
            if (pass == 0) firstGaps.insert(gap);
            const std::vector<int> dropped = onePass(b);
            std::vector<int> expected;
            for (int k = 0; k < b.totalBombInARow; ++k)
                if (k != gap) expected.push_back(k);
            EXPECT_EQ(dropped, expected) << "pass " << pass << ", gap " << gap;
        }
        world.destroy(b.entity());
        frames(1);
    }
    EXPECT_GT(firstGaps.size(), 2u) << "the gap moves with the seed";
}

// Only the character standing in the gap stays unhurt: the bombs fall where they were dropped, and
// their blasts do not reach the neighbouring positions.
TEST_F(FlyingBomberTest, ACharacterInTheGapIsSparedAndOneAtAnyOtherPositionIsHit) {
    BOSS_FLYING_BOMBER& b = bomber(3);
    b.Play();
    ASSERT_TRUE(untilTurn(b));
    const float from = b._direction.x > 0 ? b.leftPos.x : b.rightPos.x;
    std::vector<Target*> standing;
    for (int k = 0; k < b.totalBombInARow; ++k)
        standing.push_back(&target({from + b._direction.x * b.distance2bombs * static_cast<float>(k), 0.7f}));
    const int gap = b.misspoint;
    ASSERT_TRUE(untilTurn(b));
    seconds(1);  // the pass's last bombs land; the next pass's first are still falling
    for (int k = 0; k < b.totalBombInARow; ++k) EXPECT_EQ(standing[k]->hits, k == gap ? 0 : 1) << "position " << k;
}

// Three passes use the pool's copies more than once: each copy dropped again blows up again.
TEST_F(FlyingBomberTest, EveryBombBlowsUpAndAGameOverStopsTheBombingForGood) {
    BOSS_FLYING_BOMBER& b = bomber();
    b.Play();
    for (int turn = 0; turn < 4; ++turn) ASSERT_TRUE(untilTurn(b));
    b.IGameOver();
    const int before = drops();
    ASSERT_GT(before, 2 * b.totalBombInARow);
    ASSERT_TRUE(untilTurn(b));
    ASSERT_TRUE(untilTurn(b));
    EXPECT_EQ(drops(), before) << "two more turns, and no bomb";
    EXPECT_TRUE(b.isThrowing) << "so no turn starts the bombing again";
    EXPECT_EQ(played("sounds/explosion"), before);
}

}  // namespace

namespace {

TEST_F(FlyingBomberTest, IgnoresHitsBeforePlayAndItsDeathEndsTheLevelOnce) {
    BOSS_FLYING_BOMBER& b = bomber();
    b.TakeDamage(100, {}, nullptr, {});
    EXPECT_EQ(b.currentHealth, b.health) << "before Play";
    b.Play();
    b.TakeDamage(100, {}, nullptr, {});
    EXPECT_EQ(b.currentHealth, b.health - 100);
    EXPECT_EQ(played("sounds/bomber_hurt"), 1);
    b.TakeDamage(b.currentHealth, {}, nullptr, {});
    EXPECT_TRUE(b.isDead);
    b.TakeDamage(100, {}, nullptr, {});  // a hit on the wreck changes nothing
    EXPECT_EQ(b.currentHealth, 0);
    EXPECT_FALSE(component<rt::BoxCollider2D>(&b.entity()).enabled()) << "bullets pass the wreck";
    const float height = b.entity().position().y;
    seconds(4.4f);
    EXPECT_EQ(session->State, GameState::Playing) << "still exploding";
    EXPECT_FLOAT_EQ(b.entity().position().y, height) << "it stays in the air";
    seconds(0.2f);
    EXPECT_EQ(session->State, GameState::Finish);
    EXPECT_FALSE(b.entity().activeSelf());
    EXPECT_EQ(played("sounds/bomber_die"), 1);
    EXPECT_EQ(played("sounds/explosion"), 7);
}

}  // namespace
