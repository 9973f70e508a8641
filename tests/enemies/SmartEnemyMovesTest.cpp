// How the shipped walker, flyer and swimmer move: patrol windows, the air and water chase, the
// parachute entrance.
#include <algorithm>
#include <cmath>

#include "enemies/SmartEnemyGrounded.h"
#include "runtime/core/Log.h"
#include "runtime/physics/Rigidbody2D.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

class SmartEnemyMovesTest : public EnemyFixture {
protected:
    SmartEnemyGrounded& enemy(const char* body, rt::Vec2 at, const rt::Json& set = rt::Json::object()) {
        return component<SmartEnemyGrounded>(&place(body, at, set));
    }
    /// A trigger box on the "Water" layer, as a level's water zone.
    void water(rt::Vec2 center, rt::Vec2 size) {
        rt::Entity& e = world.create("Water");
        e.setLayer(rt::Layers::index("Water"));
        e.setPosition(center);
        auto& box = e.add<rt::BoxCollider2D>();
        box.size = size;
        box.isTrigger = true;
        box.refresh();
    }
    struct Span {
        float minX = 1e9f, maxX = -1e9f, maxY = -1e9f;
    };
    Span watch(const SmartEnemyGrounded& e, float s) {
        Span w;
        for (int i = 0; i < static_cast<int>(s / kFrame); ++i) {
            frames(1);
            const rt::Vec3 p = e.entity().position();
            w.minX = std::min(w.minX, p.x);
            w.maxX = std::max(w.maxX, p.x);
            w.maxY = std::max(w.maxY, p.y);
        }
        return w;
    }
};

struct PatrolCase {
    const char* name;
    const char* body;
    float y;
};

class SmartEnemyPatrol : public SmartEnemyMovesTest, public ::testing::WithParamInterface<PatrolCase> {};

// Back and forth several times: it reaches both ends of its window and never steps past one.
TEST_P(SmartEnemyPatrol, ItKeepsInsideItsPatrolWindow) {
    const PatrolCase& c = GetParam();
    character({-30, 0});
    SmartEnemyGrounded& e = enemy(c.body, {0, c.y}, {{"SmartEnemyGrounded.patrolLimitLeft", 1.5f},
                                                   {"SmartEnemyGrounded.patrolLimitRight", 2.5f}});
    const Span w = watch(e, 12);
    EXPECT_GE(w.minX, -1.5f - 0.001f);
    EXPECT_LE(w.maxX, 2.5f + 0.001f);
    EXPECT_LT(w.minX, -1.45f) << "it walked to its left end";
    EXPECT_GT(w.maxX, 2.45f) << "and to its right end";
    EXPECT_FALSE(e.isPlayerDetected);
}

INSTANTIATE_TEST_SUITE_P(Bodies, SmartEnemyPatrol,
                         ::testing::Values(PatrolCase{"walker", "Enemies/Grunt", 0}, PatrolCase{"flyer", "Enemies/Flyer", 3}),
                         [](const auto& test) { return std::string(test.param.name); });

// Seen from the left, the flyer holds itself left of and above the character, and stings from there.
TEST_F(SmartEnemyMovesTest, AFlyerHoldsItsPostBesideTheCharacterAndStings) {
    Player& p = character({4, 0});
    SmartEnemyGrounded& e = enemy("Enemies/Flyer", {1.5f, 2.5f});
    const int full = p.Health;
    seconds(0.2f);
    ASSERT_TRUE(e.isPlayerDetected);
    seconds(3);
    const rt::Vec2 post = p.entity().position().xy() + rt::Vec2{-e.chasingOffset.x, e.chasingOffset.y};
    EXPECT_NEAR(e.entity().position().x, post.x, 0.3f) << "it strikes once it is across from its post";
    EXPECT_NEAR(e.entity().position().y, post.y, 0.3f);
    EXPECT_TRUE(e.isFacingRight());
    EXPECT_LT(p.Health, full) << "it stung the character";
    EXPECT_GT(played("sounds/flyer_sting"), 0);
}

// A rushing flyer shoots straight at where the character stood, at rushIntoPlayerSpeed, and is gone 2 s later.
TEST_F(SmartEnemyMovesTest, ARushingFlyerShootsStraightAtTheCharacter) {
    character({4, 0});
    SmartEnemyGrounded& e = enemy("Enemies/Flyer", {1.5f, 2.5f}, {{"SmartEnemyGrounded.detectPlayerAct", "RushIntoPlayer"},
                                                                 {"SmartEnemyGrounded.rushIntoPlayerSpeed", 4}});
    const rt::EntityRef body = &e.entity();
    for (int i = 0; i < 120 && e.enemyState != Enemy::ENEMYSTATE::RUSHINTOPLAYER; ++i) frames(1);
    ASSERT_EQ(e.enemyState, Enemy::ENEMYSTATE::RUSHINTOPLAYER);
    const rt::Vec2 from = e.entity().position().xy();
    seconds(0.5f);
    const rt::Vec2 moved = e.entity().position().xy() - from;
    EXPECT_NEAR(moved.length(), 2, 0.1f);
    EXPECT_NEAR(moved.normalized().x, e.rushIntoPlayerDirection.x, 0.01f);
    EXPECT_LT(moved.y, 0) << "down at the character";
    seconds(1.6f);
    EXPECT_FALSE(body);
}

// The character stands on a ledge over the pool: the swimmer comes under it, never out of the water.
TEST_F(SmartEnemyMovesTest, ASwimmerChasesButNeverLeavesItsWater) {
    water({0, 2}, {20, 4});  // its top at y 4: the swimmer keeps below 3
    ground({4, 4.5f}, {2, 1});
    character({4, 5});
    SmartEnemyGrounded& e = enemy("Enemies/Swimmer", {1, 2});
    EXPECT_FLOAT_EQ(e.waterLimitUp, 3);
    const Span w = watch(e, 8);
    ASSERT_TRUE(e.isPlayerDetected);
    EXPECT_LE(w.maxY, 3 + e.walkSpeed * kFrame);
    EXPECT_NEAR(e.entity().position().x, 4 - e.chasingOffset.x, 0.3f) << "it swam under the character";
}

TEST_F(SmartEnemyMovesTest, ASwimmerPlacedOutOfWaterSaysSo) {
    rt::LogCapture log;
    character({-30, 0});
    enemy("Enemies/Swimmer", {1, 2});
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "YOU NEED PLACE THIS: Swimmer TO A WATER ZONE"));
}

// Under its parachute it sinks at parachuteSpeedPercent of its pace; landing closes it and it walks.
TEST_F(SmartEnemyMovesTest, AParachutistSinksSlowlyAndWalksOnceLanded) {
    character({-30, 0});
    SmartEnemyGrounded& e = enemy("Enemies/Grunt", {0, 0.6f}, {{"SmartEnemyGrounded.startBehavior", "PARACHUTE"}});
    ASSERT_TRUE(e.isParachute);
    seconds(1);
    const float y = e.entity().position().y;
    EXPECT_GT(y, 0.3f) << "a free fall would have landed";
    EXPECT_LT(y, 0.55f);
    EXPECT_TRUE(e.isParachute);
    for (int i = 0; i < 600 && e.isParachute; ++i) frames(1);
    EXPECT_FALSE(e.isParachute);
    EXPECT_NEAR(e.entity().position().y, 0, 0.02f);
    const float x = e.entity().position().x;
    seconds(0.5f);
    EXPECT_GT(std::fabs(e.entity().position().x - x), 0.3f) << "it walks on";
}

}  // namespace
