// Traps that wait for the character: hazards woken by a trigger.
#include <gtest/gtest.h>

#include "enemies/Enemy.h"
#include "level/GiveDamageToTarget.h"
#include "level/SpearTrap.h"
#include "runtime/core/Entity.h"
#include "runtime/render/SpriteRenderer.h"
#include "tests/level/traps/TrapFixture.h"

namespace {

class TriggeredTraps : public TrapFixture, public testing::WithParamInterface<bool> {};

TEST_P(TriggeredTraps, APreparedHazardStartsWorkingWhenTheCharacterFirstEntersTheTrigger) {
    const bool hidden = GetParam();
    rt::Entity& saw = place("Level/Saw", {0, 0.45f});
    auto& damager = component<GiveDamageToTarget>(&saw);
    Enemy& enemy = grunt({0, 0}, {{"SmartEnemyGrounded.walkSpeed", 0}, {"SmartEnemyGrounded.health", 10000}});
    place("Level/ObstacleTrigger", {5, 1.5f}, {{"TriggerObstacles.targets", {"/Saw"}}, {"TriggerObstacles.disableTargetOnStart", hidden}});
    Player& p = hero({10, 0});
    seconds(1);
    EXPECT_EQ(saw.activeSelf(), !hidden);
    EXPECT_FALSE(damager.enabled());
    EXPECT_FALSE(component<rt::SpriteRenderer>(&saw).enabled()) << "every behaviour waits";
    EXPECT_EQ(enemy.currentHealth, 10000);

    p.entity().setPosition(rt::Vec2{5, 0});
    frames(2);
    EXPECT_TRUE(saw.activeSelf());
    EXPECT_TRUE(damager.enabled());
    EXPECT_TRUE(component<rt::SpriteRenderer>(&saw).enabled());
    seconds(1);
    EXPECT_LT(enemy.currentHealth, 10000);

    // Woken once: a second visit leaves the hazard as it is.
    p.entity().setPosition(rt::Vec2{10, 0});
    frames(2);
    damager.setEnabled(false);
    p.entity().setPosition(rt::Vec2{5, 0});
    frames(2);
    EXPECT_FALSE(damager.enabled());
}

INSTANTIATE_TEST_SUITE_P(Targets, TriggeredTraps, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& target) { return target.param ? "Hidden" : "Shown"; });

class Spears : public TrapFixture {
protected:
    void SetUp() override {
        TrapFixture::SetUp();
        session->playerLayer = rt::Layers::mask({"Player"});  // as the level scenes set it
    }
    std::vector<float> heights(const SpearTrap& trap) const {
        std::vector<float> out;
        for (const rt::EntityRef& spear : trap.spearList) out.push_back(spear->position().y);
        return out;
    }
};

TEST_F(Spears, WaitInARowUnderTheTrapTheFirstHigher) {
    auto& trap = component<SpearTrap>(&place("Level/SpearTrap", {2, 0}));
    hero({-5, 0});
    ASSERT_EQ(trap.spearList.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(trap.spearList[i]->position().x, 2 - 0.6f + 0.3f * static_cast<float>(i), 1e-4f) << "spear " << i;
        EXPECT_NEAR(trap.spearList[i]->position().y, i == 0 ? -1.5f : -2, 1e-4f) << "spear " << i;
        EXPECT_EQ(trap.spearList[i]->parent(), &trap.entity());
    }
}

TEST_F(Spears, ShootOutOnceOneAfterAnotherWhenTheCharacterComesNear) {
    auto& trap = component<SpearTrap>(&place("Level/SpearTrap", {2, 0}));
    Player& p = hero({-5, 0});
    seconds(1);
    EXPECT_EQ(played("sounds/spear_shoot"), 0) << "nobody near";
    p.entity().setPosition(rt::Vec2{2.5f, 0});
    const std::vector<float> resting = heights(trap);
    std::vector<int> left(5, -1);
    for (int frame = 0; frame < 90; ++frame) {
        frames(1);
        const std::vector<float> now = heights(trap);
        for (size_t i = 0; i < 5; ++i)
            if (left[i] < 0 && now[i] > resting[i] + 1e-3f) left[i] = frame;
    }
    ASSERT_GE(left[0], 0) << "the first spear never left";
    const int expected[] = {0, 30, 36, 42, 48};  // frames after the first: 0.5 s, then 0.1 s apart
    for (size_t i = 1; i < 5; ++i) EXPECT_NEAR(left[i] - left[0], expected[i], 1) << "spear " << i;
    EXPECT_EQ(played("sounds/spear_shoot"), 5) << "one sound per spear";

    seconds(3);
    p.entity().setPosition(rt::Vec2{-5, 0});
    seconds(1);
    p.entity().setPosition(rt::Vec2{2.5f, 0});
    seconds(2);
    EXPECT_EQ(played("sounds/spear_shoot"), 5) << "it never re-arms";
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(heights(trap)[i], resting[i], 1e-3f) << "spear " << i << " back in its hole";
}

TEST_F(Spears, HurtOnlyWhileOut) {
    place("Level/SpearTrap", {2, 0});
    Player& p = hero({2, 0}, {{"Player.maxHealth", 1000}});
    seconds(3);
    const int afterTheThrust = p.Health;
    EXPECT_LT(afterTheThrust, 1000) << "standing over the spears as they came out";
    seconds(2);
    EXPECT_EQ(p.Health, afterTheThrust) << "back in their holes, they hurt nobody";
}

}  // namespace
