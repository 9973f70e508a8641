/*
 * Steps a small world around enemies made from the Enemies/Archer template and checks how they
 * shoot, patrol, spawn, die and chase. A test overrides template fields through a JSON set, puts
 * the character near enough to be seen or 30 units off, runs frames, then reads the enemy's public
 * fields, its position and the count of sounds played. The death cases run from a table and hold
 * the body by reference, because the enemy may be destroyed while the test still watches it.
 */
#include <algorithm>

#include "enemies/EnemyGrounded.h"
#include "enemies/SmartProjectileAttack.h"
#include "runtime/core/Layers.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

using Weapon = EnemyGrounded::WeaponsType;

class EnemyGroundedTest : public EnemyFixture {
protected:
    // Keys in set are written "Component.field" and replace the template's values; the default
    // empty object leaves the archer as shipped.
    EnemyGrounded& archer(rt::Vec2 at, const rt::Json& set = rt::Json::object()) {
        return component<EnemyGrounded>(&place("Enemies/Archer", at, set));
    }
};

// The shipped archer stops when it sees the character ahead, lobs an arrow that lands at its feet
// and the blast hurts it; then it waits for its bow to reload.
TEST_F(EnemyGroundedTest, TheArcherStopsAndItsArrowLandsAtTheCharactersFeet) {
    Player& p = character({6, 0});
    EnemyGrounded& e = archer({0, 0});
    const int full = p.Health;
    frames(2);
    EXPECT_TRUE(e.isDetectingPlayer);
    // Taken after two frames, once the archer has seen the character, so the later comparison
    // covers just the time it spends shooting.
    const float x = e.entity().position().x;
    // Stops on the first frame the health drops, so a second blast cannot blur the count; 240
    // frames, or 4 s, is the limit if no arrow lands.
    for (int i = 0; i < 240 && p.Health == full; ++i) frames(1);
    EXPECT_EQ(p.Health, full - 20) << "one blast";
    EXPECT_NEAR(e.entity().position().x, x, 0.01f) << "it stood while it shot";
    EXPECT_EQ(played("sounds/bow_loose"), 1);
    EXPECT_FALSE(component<SmartProjectileAttack>(&e.entity()).isAvailable) << "reloading";
}

TEST_F(EnemyGroundedTest, UnseeingItPatrolsItsLimits) {
    character({-30, 0});
    EnemyGrounded& e = archer({0, 0});
    // Both extremes start at the archer's own x of 0, and 12 s of walking is enough to reach 2 on
    // one side and -2 on the other.
    float minX = 0, maxX = 0;
    for (int i = 0; i < 12 * 60; ++i) {
        frames(1);
        minX = std::min(minX, e.entity().position().x);
        maxX = std::max(maxX, e.entity().position().x);
    }
    EXPECT_NEAR(maxX, 2, 0.1f);
    EXPECT_NEAR(minX, -2, 0.1f);
    EXPECT_FALSE(e.isDetectingPlayer);
}

// Spawning stops at maxSpawnActive live minions and resumes once one has gone.
TEST_F(EnemyGroundedTest, SpawningStopsAtItsLimitAndResumesWhenAMinionGoes) {
    character({-30, 0});
    EnemyGrounded& e = archer({0, 0}, {{"EnemyGrounded.attackType", "Spawn"}, {"EnemyGrounded.attackOnStart", true},
                                       {"EnemyGrounded.attackRate", 0.2f}, {"EnemyGrounded.maxSpawnActive", 2},
                                       {"EnemyGrounded.spawnObj", "Enemies/Grunt"}});
    // Called directly to fill the limit of two at once, without waiting for the attack to come
    // round.
    e.AnimSpawn();
    e.AnimSpawn();
    ASSERT_EQ(e.activeSpawnedObj.size(), 2u);
    // Half a second is more than two attackRate periods of 0.2 s, so a counter still below zero
    // shows that no attack restarted it.
    seconds(0.5f);
    EXPECT_LT(e.attackRateCounter, 0) << "no spawn while two are about";
    // Switching a minion off is enough to count as gone; it need not be destroyed.
    e.activeSpawnedObj.front()->setActive(false);
    frames(2);
    EXPECT_EQ(e.activeSpawnedObj.size(), 1u);
    // The counter was negative before, so a value above 0.1 two frames later means it was set
    // again.
    EXPECT_GT(e.attackRateCounter, 0.1f) << "it spawned again";
}

struct DeathCase {
    const char* name;
    const char* behaviour;
    // Zero means the body is gone by the next frame.
    float goneAfter;  // seconds
    bool rises;
};

class EnemyGroundedDeaths : public EnemyGroundedTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(EnemyGroundedDeaths, ItGoesAsItsDieBehaviourSays) {
    const DeathCase& c = GetParam();
    character({-30, 0});
    EnemyGrounded& e = archer({0, 0}, {{"EnemyGrounded.dieBehavior", c.behaviour}});
    // Reads false once the entity is destroyed, while e would then refer to freed memory.
    const rt::EntityRef body = &e.entity();
    frames(2);
    e.TakeDamage(1000, {0, 0}, nullptr, {});
    EXPECT_TRUE(e.isDead);
    if (c.goneAfter > 0) {
        float top = 0;
        // Watches until 0.1 s before the deadline, about 54 frames for a goneAfter of 1; the 0.2 s
        // after the loop then crosses it.
        for (int i = 0; i < static_cast<int>((c.goneAfter - 0.1f) / kFrame); ++i) {
            frames(1);
            top = std::max(top, body->position().y);
        }
        ASSERT_TRUE(body);
        EXPECT_EQ(top > 0.5f, c.rises);
        seconds(0.2f);
    } else {
        frames(1);
    }
    EXPECT_FALSE(body);
    EXPECT_EQ(played("sounds/enemy_die"), 1);
}

INSTANTIATE_TEST_SUITE_P(Behaviours, EnemyGroundedDeaths,
                         ::testing::Values(DeathCase{"normal", "NORMAL", 1, false}, DeathCase{"blowUp", "BLOWUP", 0, false},
                                           DeathCase{"fallOut", "FALLOUT", 1, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// A chasing flyer loses the character to a hiding place: it waits above it and chases again when
// the character comes out.
TEST_F(EnemyGroundedTest, AChaserWaitsAboveAHiddenCharacterAndChasesWhenItComesOut) {
    Player& p = character({5, 0});
    EnemyGrounded& e = archer({0, 3}, {{"EnemyGrounded.attackType", "None"}, {"EnemyGrounded.gravity", 0},
                                       {"EnemyGrounded.isAllowChasingPlayer", true}, {"EnemyGrounded.chaseSpeed", 4}});
    // Set by hand so the test need not wait for detection. The way from (0, 3) to (5, 0) is about
    // 5.8 units, some 1.5 s at speed 4, which fits in the 2 s below.
    e.isChasing = true;
    seconds(2);
    EXPECT_NEAR(e.entity().position().x, 5, 0.6f) << "it went after the character";
    const int playing = p.entity().layer();
    p.isBlinking = true;  // keeps the layer it is given
    p.entity().setLayer(rt::Layers::index("HidingZone"));
    seconds(2);
    EXPECT_TRUE(e.detectToWaiting);
    // The waiting height is 5 units above the hidden character, well clear of the 1.5 that later
    // proves it has come down again.
    EXPECT_NEAR(e.entity().position().y, p.entity().position().y + 5, 0.05f);
    p.entity().setLayer(playing);
    seconds(2);
    EXPECT_TRUE(e.isChasing);
    EXPECT_LT(e.entity().position().y, p.entity().position().y + 1.5f);
}

}  // namespace
