// Traps that wait for the character: hazards woken by a trigger.
#include <gtest/gtest.h>

#include "enemies/Enemy.h"
#include "level/GiveDamageToTarget.h"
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
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Hidden" : "Shown"; });

}  // namespace
