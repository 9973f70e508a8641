/*
 * Puts the shipped walker and a character into a small world, steps it frame by frame, and checks
 * patrol, detection, strikes, stun and death by reading the walker's state, its position and the
 * character's health. A strike takes two steps: Action on the melee attack opens it, then an
 * animation event lands the blow. Some tests let the walker's own clip drive both, others call
 * them by hand to isolate one step. Timed checks sample just before and just after the expected
 * moment, so changing a shipped duration can break them.
 */
#include <algorithm>

#include "enemies/AnimEventHelper.h"
#include "enemies/EnemyMeleeAttack.h"
#include "enemies/SmartEnemyGrounded.h"
#include "player/weapons/SimpleProjectile.h"
#include "runtime/anim/Animator.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

using State = Enemy::ENEMYSTATE;

class SmartEnemyGroundedTest : public EnemyFixture {
protected:
    /// The shipped walker, as a map would place it.
    SmartEnemyGrounded& walker(rt::Vec2 at, const rt::Json& set = rt::Json::object()) {
        return component<SmartEnemyGrounded>(&place("Enemies/Grunt", at, set));
    }
    /// One of the character's shipped bullets, fired from `from` along +x.
    void shoot(rt::Vec2 from, int damage) {
        // Nothing is struck inside this call: the bullet has to fly, so the caller steps frames
        // until it arrives.
        component<SimpleProjectile>(&place("Weapons/Bullet", from)).Initialize(nullptr, {1, 0}, {}, false, false, damage, 0);
    }
    /// Steps `s` seconds, keeping the walker's furthest x and whether it ever turned round.
    struct Walk {
        // The extremes start far outside the world, so the first stepped frame replaces both.
        float maxX = -1e9f;
        float minY = 1e9f;
        bool turned = false;
    };
    // Each call starts a fresh Walk, so a second call reports only its own seconds. The frame
    // count is truncated, which can make the span one frame short.
    Walk watch(const SmartEnemyGrounded& e, float s) {
        Walk w;
        for (int i = 0; i < static_cast<int>(s / kFrame); ++i) {
            frames(1);
            w.maxX = std::max(w.maxX, e.entity().position().x);
            w.minY = std::min(w.minY, e.entity().position().y);
            // Latched: one frame facing left is enough, even if it faces right again by the end.
            // This counts as a turn only because the walker sets out facing right.
            w.turned = w.turned || !e.isFacingRight();
        }
        return w;
    }
};

struct TurnCase {
    const char* name;
    bool wall;          // a wall at x 2, else the floor it walks on ends at x 2
    bool canBeFallDown;
    bool turns;
};

class SmartEnemyGroundedTurns : public SmartEnemyGroundedTest, public ::testing::WithParamInterface<TurnCase> {};

// The character plays far behind it, out of sight: the walker only patrols.
TEST_P(SmartEnemyGroundedTurns, AtAWallOrALedgeItWaitsAndTurnsUnlessItMayFall) {
    const TurnCase& c = GetParam();
    const float floorY = c.wall ? 0.0f : 3.0f;
    if (c.wall)
        ground({2.5f, 1}, {1, 2});
    else
        ground({-2, 2.5f}, {8, 1});  // a shelf from x -6 to 2, its top at y 3
    character({-15, 0});
    // A right limit of 20 lies far beyond x 2, so a turn there comes from the wall or the ledge
    // and not from the patrol window.
    SmartEnemyGrounded& e = walker({0, floorY}, {{"SmartEnemyGrounded.patrolLimitRight", 20},
                                                 {"SmartEnemyGrounded.canBeFallDown", c.canBeFallDown}});
    const Walk w = watch(e, 4);
    EXPECT_EQ(w.turned, c.turns);
    if (c.turns) {
        EXPECT_LT(w.maxX, 2.0f) << "it stopped short of the edge";
        EXPECT_GT(w.maxX, 1.2f) << "it walked up to the edge";
        // The lowest y of the whole walk is checked, since the final position alone would miss a
        // brief drop.
        EXPECT_NEAR(w.minY, floorY, 0.05f) << "and never fell";
        EXPECT_LT(e.entity().position().x, w.maxX - 0.5f) << "then walked back";
    } else {
        EXPECT_NEAR(e.entity().position().y, 0, 0.05f) << "it walked off and landed on the floor below";
        EXPECT_GT(e.entity().position().x, 2.0f);
    }
    EXPECT_FALSE(e.isPlayerDetected);
}

INSTANTIATE_TEST_SUITE_P(Patrol, SmartEnemyGroundedTurns,
                         ::testing::Values(TurnCase{"wall", true, false, true}, TurnCase{"ledge", false, false, true},
                                           TurnCase{"fallsOffALedge", false, true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SmartEnemyGroundedTest, APatrolWaitsAtItsLimitThenTurnsBack) {
    character({-15, 0});
    SmartEnemyGrounded& e = walker({0, 0});  // the shipped limits: 2 units each way
    Walk w = watch(e, 2.5f);
    EXPECT_NEAR(w.maxX, 2.0f, 0.1f);
    // After 2.5 s it may still be pausing at the limit or already be heading back; both are right.
    EXPECT_TRUE(e.isWaiting || w.turned);
    w = watch(e, 3);
    EXPECT_TRUE(w.turned);
    EXPECT_LT(e.entity().position().x, 0.5f);
}

TEST_F(SmartEnemyGroundedTest, SeeingTheCharacterItWarnsThenWalksUpAndItsButtHurts) {
    Player& p = character({3.5f, 0});
    SmartEnemyGrounded& e = walker({0, 0});
    const int full = p.Health;
    frames(2);
    ASSERT_TRUE(e.isPlayerDetected);
    EXPECT_EQ(e.enemyState, State::IDLE);
    EXPECT_TRUE(there(e.entity().findChild("Warning")).activeSelf()) << "the warning mark during the delay";
    const float x0 = e.entity().position().x;
    seconds(0.4f);
    EXPECT_NEAR(e.entity().position().x, x0, 0.01f) << "it stands while it reacts";

    int strikes = 0;
    // Stops at the first loss of health, so the drop can be compared with exactly one blow; 300
    // frames bound the wait if none lands.
    for (int i = 0; i < 300 && p.Health == full; ++i) {
        frames(1);
        // Counts frames spent in the attack state, not separate blows.
        strikes += e.enemyState == State::ATTACK ? 1 : 0;
    }
    EXPECT_GT(strikes, 0);
    EXPECT_EQ(p.Health, full - component<EnemyMeleeAttack>(&e.entity()).meleeDamage);
    EXPECT_GT(e.entity().position().x, 2.0f) << "it walked up to the character";
    // A swing sounds even when it misses, so a count of one also shows that the first swing
    // connected.
    EXPECT_EQ(played("sounds/enemy_butt"), 1);
}

// An animator on a child (a body drawn in parts) passes the strike on to the walker it belongs to.
TEST_F(SmartEnemyGroundedTest, AChildsStrikeEventLandsTheWalkersBlow) {
    Player& p = character({1, 0});
    SmartEnemyGrounded& e = walker({0, 0});
    rt::Entity& body = world.create("Body", &e.entity());
    auto& helper = body.add<AnimEventHelper>();
    const int full = p.Health;
    frames(1);
    helper.AnimMeleeAttackStart();
    EXPECT_EQ(p.Health, full) << "no strike under way, no blow";
    // Opens the strike; the same event that did nothing a moment ago now lands.
    component<EnemyMeleeAttack>(&e.entity()).Action();
    helper.AnimMeleeAttackStart();
    EXPECT_EQ(p.Health, full - 20);
}

// It stands in the warning pose while the character slips away: after dismissPlayerWhenStandSecond
// it gives up, as dismissDetectPlayerAct says.
TEST_F(SmartEnemyGroundedTest, StandingTooLongItGivesTheCharacterUp) {
    Player& p = character({3, 0});
    // The 5 s reaction delay outlasts the test, keeping the walker standing so that only the 1 s
    // standing limit can end the detection.
    SmartEnemyGrounded& e = walker({0, 0}, {{"SmartEnemyGrounded.delayAttackWhenDetectPlayer", 5},
                                            {"SmartEnemyGrounded.dismissPlayerWhenStandSecond", 1},
                                            {"SmartEnemyGrounded.dismissDetectPlayerAct", "Stand"}});
    frames(2);
    ASSERT_TRUE(e.isPlayerDetected);
    p.entity().setPosition(rt::Vec2{-15, 0});
    // Two frames plus 0.9 s stay under the 1 s limit; the further 0.2 s passes it.
    seconds(0.9f);
    EXPECT_TRUE(e.isPlayerDetected);
    seconds(0.2f);
    EXPECT_FALSE(e.isPlayerDetected);
    EXPECT_FLOAT_EQ(e.moveSpeed, 0);
}

TEST_F(SmartEnemyGroundedTest, AStrikeThatFindsNobodyInTheCircleHurtsNobody) {
    Player& p = character({3.5f, 0});
    SmartEnemyGrounded& e = walker({0, 0});
    auto& melee = component<EnemyMeleeAttack>(&e.entity());
    const int full = p.Health;
    frames(1);
    // Called directly, the strike starts although the character is 3.5 units away, which leaves
    // the circle check at the moment of the blow to spare it.
    melee.Action();
    e.AnimMeleeAttackStart();  // the blow lands far from the character
    EXPECT_EQ(p.Health, full);
    EXPECT_EQ(played("sounds/enemy_butt"), 1) << "the swing is heard all the same";
    EXPECT_FALSE(melee.AllowAction()) << "and the next one waits for meleeRate";
}

TEST_F(SmartEnemyGroundedTest, AHitStunsItWhereItStands) {
    character({-15, 0});
    SmartEnemyGrounded& e = walker({3, 0}, {{"SmartEnemyGrounded.hitBehavior", "NONE"}});
    seconds(0.5f);
    shoot({1, 0.4f}, 10);
    // Waits for the bullet to arrive, at most 30 frames, so the stun is timed from about the frame
    // it begins.
    for (int i = 0; i < 30 && !e.isSocking; ++i) frames(1);
    ASSERT_TRUE(e.isSocking);
    EXPECT_TRUE(component<rt::Animator>(&e.entity()).isInState("Hit"));
    const float x = e.entity().position().x;
    seconds(0.3f);
    EXPECT_TRUE(e.isSocking);
    EXPECT_FLOAT_EQ(e.entity().position().x, x);
    // 0.3 s in, the 0.4 s stun still holds; at 0.5 s it is over.
    seconds(0.2f);
    EXPECT_FALSE(e.isSocking) << "the shipped stun is 0.4 s";
    seconds(0.3f);
    EXPECT_NE(e.entity().position().x, x) << "and it walks on";
}

TEST_F(SmartEnemyGroundedTest, ADeadWalkerLiesTwoSecondsHarmlessThenGoes) {
    Player& p = character({1.2f, 0});
    SmartEnemyGrounded& e = walker({0, 0});
    // This reference turns false once the entity is gone. After the death, use it and not `e`,
    // which would dangle when the body is removed.
    const rt::EntityRef body = &e.entity();
    const int full = p.Health;
    frames(1);
    e.TakeDamage(1000, {0, 0}, nullptr, {});
    EXPECT_EQ(e.enemyState, State::DEATH);
    EXPECT_FALSE(component<rt::BoxCollider2D>(body.get()).enabled()) << "bullets pass through the body";
    // 1.9 s falls just short of the two seconds and the later 0.2 s carries it past, to 2.1 s.
    seconds(1.9f);
    ASSERT_TRUE(body);
    EXPECT_TRUE(component<rt::Animator>(body.get()).isInState("Dead"));
    EXPECT_EQ(p.Health, full) << "a dead walker does not strike";
    seconds(0.2f);
    EXPECT_FALSE(body);
}

TEST_F(SmartEnemyGroundedTest, AFrozenWalkerThatDiesIsPutAwayAtOnce) {
    character({-15, 0});
    SmartEnemyGrounded& e = walker({0, 0});
    frames(1);
    e.Freeze(nullptr);
    e.TakeDamage(1000, {0, 0}, nullptr, {});
    // No frame is stepped after the lethal hit, so the switch-off has to happen inside TakeDamage.
    // The entity is only inactive here, which keeps `e` valid.
    EXPECT_FALSE(e.entity().activeSelf());
}

}  // namespace
