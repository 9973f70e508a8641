// The shipped Caller: its call clip puts minions on the ground in front of it, never more alive at
// once than numberMinionMax; over a pit the call looks for ground again every 0.1 s.
#include <algorithm>
#include <vector>

#include "enemies/EnemyCallMinion.h"
#include "enemies/SmartEnemyGrounded.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

class EnemyCallMinionTest : public EnemyFixture {
protected:
    /// Minions of the shipped kind standing in the scene (their caller's list aside).
    std::vector<SmartEnemyGrounded*> minions() {
        std::vector<SmartEnemyGrounded*> all, found;
        world.findObjectsOfType(all);
        for (SmartEnemyGrounded* e : all)
            if (e->entity().name() == "Minion") found.push_back(e);
        return found;
    }
};

// The character cannot be worn down here: the test watches the calls, not the fight.
TEST_F(EnemyCallMinionTest, ACallerKeepsAtMostItsNumberOfLiveMinionsAndCallsAgainWhenOneIsGone) {
    Player& p = character({6, 0});
    p.Health = 1000000;
    rt::Entity& caller = place("Enemies/Caller", {0, 0}, {{"EnemyCallMinion.delayCallMin", 0.5f},
                                                          {"EnemyCallMinion.delayCallMax", 0.5f}});
    const auto& call = component<EnemyCallMinion>(&caller);
    size_t most = 0;
    for (int i = 0; i < 10 * 60; ++i) {
        frames(1);
        most = std::max(most, minions().size());
    }
    EXPECT_EQ(most, static_cast<size_t>(call.numberMinionMax));
    EXPECT_EQ(call.liveMinions(), call.numberMinionMax);
    for (const SmartEnemyGrounded* m : minions()) EXPECT_NEAR(m->entity().position().y, 0, 0.15f) << "on the ground";

    minions().front()->TakeDamage(1000, {0, 0}, nullptr, {});  // it lies 2 s, then goes
    for (int i = 0; i < 6 * 60 && minions().size() < 2; ++i) frames(1);
    seconds(5);
    EXPECT_EQ(minions().size(), static_cast<size_t>(call.numberMinionMax)) << "a new one took its place";
    EXPECT_LE(call.listEnemy.size(), static_cast<size_t>(call.numberMinionMax)) << "the gone ones are dropped";
}

// On a shelf high over the floor, facing the open side: nothing below the chosen point within 10
// units, so the call waits and looks again until ground comes within reach.
TEST_F(EnemyCallMinionTest, OverAPitTheCallLooksForGroundAgainEveryTenthOfASecond) {
    character({-30, 0});
    ground({0, 19.5f}, {4, 1});  // the shelf: x -2 to 2, its top at y 20
    rt::Entity& caller = place("Enemies/Caller", {1.5f, 20}, {{"EnemyCallMinion.distanceMin", 1.5f}});
    auto& call = component<EnemyCallMinion>(&caller);
    frames(1);
    call.CallMinion(true);
    seconds(1);
    EXPECT_TRUE(call.isSpawning) << "still looking";
    EXPECT_TRUE(minions().empty());
    ground({4, 12.5f}, {6, 1});  // a ledge 7 units down
    frames(static_cast<int>(0.1f * 60) + 1);
    ASSERT_EQ(minions().size(), 1u);
    EXPECT_NEAR(minions().front()->entity().position().y, 13.1f, 0.15f) << "placed on the ledge";
    EXPECT_FALSE(call.isSpawning);
}

}  // namespace
