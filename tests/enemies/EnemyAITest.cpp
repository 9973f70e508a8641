#include <algorithm>
#include <cmath>
#include <vector>

#include "enemies/EnemyAI.h"
#include "player/weapons/Projectile.h"
#include "runtime/anim/Animator.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

class EnemyAITest : public EnemyFixture {
protected:
    EnemyAI& crawler(rt::Vec2 at, const rt::Json& set = rt::Json::object()) {
        return component<EnemyAI>(&place("Enemies/Crawler", at, set));
    }
    float mirrored(const EnemyAI& e) const { return e.entity().localScale().x; }
};

struct TurnCase {
    const char* name;
    bool wall;  // a wall at x -3, else the shelf it walks on ends at x -3
};

class EnemyAITurns : public EnemyAITest, public ::testing::WithParamInterface<TurnCase> {};

// The shipped crawler sets off left, turns round at the wall or the ledge by mirroring itself,
// and never falls.
TEST_P(EnemyAITurns, ItTurnsAtWallsAndLedgesByMirroring) {
    const bool wall = GetParam().wall;
    const float floorY = wall ? 0.0f : 3.0f;
    if (wall)
        ground({-3.5f, 1}, {1, 2});
    else
        ground({1, 2.5f}, {8, 1});  // a shelf from x -3 to 5, its top at y 3
    character({30, 0});
    EnemyAI& e = crawler({0, floorY});
    const float facing = mirrored(e);
    float minX = 0, minY = floorY;
    for (int i = 0; i < 5 * 60; ++i) {
        frames(1);
        minX = std::min(minX, e.entity().position().x);
        minY = std::min(minY, e.entity().position().y);
    }
    EXPECT_LT(minX, -2.2f) << "it walked up to it";
    EXPECT_GT(minX, -3.0f) << "and no further";
    EXPECT_NEAR(minY, floorY, 0.05f);
    EXPECT_FLOAT_EQ(mirrored(e), -facing);
    EXPECT_GT(e._direction.x, 0);
    EXPECT_GT(e.entity().position().x, minX + 1) << "it walks back";
}

INSTANTIATE_TEST_SUITE_P(Blocks, EnemyAITurns, ::testing::Values(TurnCase{"wall", true}, TurnCase{"ledge", false}),
                         [](const auto& test) { return std::string(test.param.name); });

struct HitCase {
    const char* name;
    const char* healthType;
    int firstDamage;  // of the first two blows; the third is 30
    int hitsToDie;    // 0: never
};

class EnemyAIHits : public EnemyAITest, public ::testing::WithParamInterface<HitCase> {};

// Three blows: counting hits (3 to kill) the third kills however light the blows, counting health
// (70) three of 30 kill, and an immortal one shrugs them off. Death comes 0.35 s after the lethal blow.
TEST_P(EnemyAIHits, ItCountsHitsOrHealthAndDiesAfterTheStun) {
    const HitCase& c = GetParam();
    character({30, 0});
    EnemyAI& e = crawler({0, 0}, {{"EnemyAI.healthType", c.healthType}, {"EnemyAI.maxHitToKill", 3}, {"EnemyAI.health", 70},
                                  {"EnemyAI.dieBehavior", "NORMAL"}});
    const rt::EntityRef body = &e.entity();
    const auto& look = component<rt::Animator>(&e.entity());
    for (int hit = 1; hit <= 3; ++hit) {
        e.TakeDamage(hit < 3 ? c.firstDamage : 30, {0, 0}, nullptr, {});
        EXPECT_EQ(e.isDead, hit == c.hitsToDie) << "hit " << hit;
        frames(2);
        EXPECT_EQ(look.currentStateName(), !c.hitsToDie ? "Walk" : hit == c.hitsToDie ? "Dead" : "Hit") << "hit " << hit;
        seconds(0.5f);
    }
    if (!c.hitsToDie) {
        EXPECT_TRUE(e.isPlaying);
        return;
    }
    EXPECT_FALSE(e.isPlaying);
    EXPECT_EQ(played("sounds/crawler_squash"), 1) << "it died 0.35 s after the blow";
    seconds(1);
    EXPECT_FALSE(body);
}

INSTANTIATE_TEST_SUITE_P(Health, EnemyAIHits,
                         ::testing::Values(HitCase{"hits", "HitToKill", 1, 3}, HitCase{"health", "HealthAmount", 30, 3},
                                           HitCase{"immortal", "Immortal", 30, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(EnemyAITest, ItHurriesWhenTheCharacterIsNear) {
    session->playerLayer = rt::Layers::mask({"Player"});  // as the level scene sets it
    Player& p = character({-30, 0});
    EnemyAI& e = crawler({0, 0});
    seconds(1);
    const float pace = std::fabs(e.velocity.x);
    EXPECT_NEAR(pace, e.moveSpeed, 0.05f);
    p.entity().setPosition(e.entity().position().xy() + rt::Vec2{-2, 0});
    seconds(0.5f);
    EXPECT_NEAR(std::fabs(e.velocity.x), e.moveSpeed * e.moveFastMultiple, 0.1f);
}

// Seeing the character along its way, it shoots its projectile that way, at most every fireRate.
TEST_F(EnemyAITest, ItShootsAlongItsWayAtTheCharacterItSees) {
    character({-6, 0});
    EnemyAI& e = crawler({0, 0}, {{"EnemyAI.isUseProjectile", true}, {"EnemyAI.shootableLayer", {"Player"}},
                                  {"EnemyAI.projectile", "Weapons/Bullet"}, {"EnemyAI.fireRate", 1},
                                  {"EnemyAI.fireSound", "sounds/shoot"}, {"EnemyAI.moveSpeed", 0}});
    seconds(1.1f);
    EXPECT_EQ(played("sounds/shoot"), 1);
    std::vector<Projectile*> shots;
    world.findObjectsOfType(shots, true);
    const auto mine = std::find_if(shots.begin(), shots.end(), [&](const Projectile* s) { return s->Owner.get() == &e.entity(); });
    ASSERT_NE(mine, shots.end());
    EXPECT_LT((*mine)->Direction.x, 0) << "along its way, to the left";
    seconds(1);
    EXPECT_EQ(played("sounds/shoot"), 2);
}

}  // namespace
