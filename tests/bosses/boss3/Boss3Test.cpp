// The flying beast.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/boss3/BOSS_3.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Rigidbody2D.h"
#include "tests/bosses/SimpleBossFixture.h"

namespace {

// Given to the beast as speedFly, and the tests below scale it to the step they expect: half of it
// on patrol, twice it on the retreat.
constexpr float kSpeedFly = 3;

class Boss3Test : public SimpleBossFixture {
protected:
    // Fields in `set` replace the defaults, since update() overwrites equal keys. Equal attackMin
    // and attackMax leave no spread in the wait for a swoop, so the tests can count on 1 s.
    BOSS_3& beast(const rt::Json& set = rt::Json::object(), const char* path = "Enemies/Bosses/BOSS_3") {
        rt::Json fields = {{"speedFly", kSpeedFly}, {"attackMin", 1}, {"attackMax", 1}};
        fields.update(set);
        return boss<BOSS_3>(path, "BOSS_3", {0, 4}, fields);
    }
    /// Steps until `done` holds, at most `s` seconds; whether it did.
    template <class F> bool until(F done, float s) {
        for (int frame = 0; frame < static_cast<int>(s / kFrame); ++frame) {
            if (done()) return true;
            world.step(kFrame);
        }
        // The loop asks before each step, so this last look catches a condition that only came
        // true on the final one.
        return done();
    }
    // Measured between the two entities' positions in the plane, not between their boxes.
    static float distance(const BOSS_3& b, const rt::Entity& to) {
        return (b.entity().position().xy() - to.position().xy()).length();
    }
};

TEST_F(Boss3Test, PatrolsAtHalfItsFlyingSpeedFacingTheWayItGoes) {
    character({-8, 0});
    BOSS_3& b = beast();
    frames(2);
    for (int frame = 0; frame < 120; ++frame) {
        const rt::Vec2 from = b.entity().position().xy();
        world.step(kFrame);
        const rt::Vec2 to = b.entity().position().xy();
        // Within 0.2 of the patrol point the step length goes unchecked, because the beast may
        // arrive or change its point there and move less than a full step.
        if (b.currentPatrolPoint && (to - b.currentPatrolPoint->position().xy()).length() > 0.2f) {
            ASSERT_NEAR((to - from).length(), 0.5f * kSpeedFly * kFrame, 1e-4f) << frame;
        }
        // A frame without sideways movement tells nothing about facing and is skipped. Moving left
        // must go with a positive x scale, moving right with a negative one.
        if (to.x != from.x) {
            EXPECT_EQ(b.entity().localScale().x > 0, to.x < from.x) << "drawn facing left";
        }
    }
    EXPECT_FALSE(b.attack) << "no swoop before Play";
}

// What ends a swoop: each sends the beast back to a retreat point at twice its flying speed, and
// once there the timer brings the next swoop.
enum class SwoopEnd { Hit, ReachesTheCharacter, TheCharacterDies };

class Boss3SwoopEnds : public Boss3Test, public ::testing::WithParamInterface<SwoopEnd> {};

TEST_P(Boss3SwoopEnds, ItRetreatsAtTwiceItsFlyingSpeedThenSwoopsAgain) {
    Player& hero = character({-4, 0});
    // With no damage dealt, a touch cannot kill the character, so the death case comes only from
    // the state set below.
    BOSS_3& b = beast({{"speedAttack", 7}, {"DamageToPlayer", 0}});
    frames(1);
    b.Play();
    ASSERT_TRUE(until([&] { return b.attack; }, 1.5f)) << "the swoop comes 1 s after the timer";
    frames(12);
    ASSERT_TRUE(b.attack) << "still on its way";
    float closest = distance(b, hero.entity());
    switch (GetParam()) {
    case SwoopEnd::Hit: b.TakeDamage(10, {}, nullptr, {}); break;
    case SwoopEnd::ReachesTheCharacter: {
        // It measures as well as asks: until() calls it before each step and once at the end, so
        // `closest` takes in every frame, the one where the swoop breaks off included.
        const auto brokenOff = [&] {
            closest = std::min(closest, distance(b, hero.entity()));
            return !b.attack;
        };
        ASSERT_TRUE(until(brokenOff, 3));
        // Distance is sampled once a frame and the beast covers 7 * kFrame in one, so the nearest
        // sample may lie that much outside the 0.1 at which it counts as arrived.
        EXPECT_LE(closest, 0.1f + 7 * kFrame);
        break;
    }
    case SwoopEnd::TheCharacterDies:
        // One frame of Dead is enough to break the swoop off. Playing is put back so that the
        // retreat and the next swoop can run as in the other cases.
        session->State = GameState::Dead;
        frames(1);
        session->State = GameState::Playing;
        break;
    }
    ASSERT_TRUE(b.backup);
    EXPECT_FALSE(b.attack);
    ASSERT_TRUE(b.pointBackUp);
    const rt::Vec2 retreat = b.pointBackUp->position().xy();
    for (int frame = 0; frame < 10; ++frame) {
        const rt::Vec2 from = b.entity().position().xy();
        world.step(kFrame);
        // The step that reaches the point may be shorter than a full one, so checking stops just
        // before it.
        if ((retreat - b.entity().position().xy()).length() < 0.2f) break;
        EXPECT_NEAR((b.entity().position().xy() - from).length(), 2 * kSpeedFly * kFrame, 1e-4f) << frame;
    }
    ASSERT_TRUE(until([&] { return !b.backup; }, 6));
    // `backup` may clear only once the beast is at the point chosen at the start of the retreat,
    // which is why that position was copied before the loop.
    EXPECT_LE((retreat - b.entity().position().xy()).length(), 0.1f);
    EXPECT_TRUE(until([&] { return b.attack; }, 1.5f)) << "the timer runs again";
}

std::string swoopEndName(const ::testing::TestParamInfo<SwoopEnd>& info) {
    // Indexed by the enumerator's value, so the names must keep the order of SwoopEnd, and a new
    // enumerator needs a name here too.
    constexpr const char* kNames[] = {"Hit", "ReachesTheCharacter", "TheCharacterDies"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ends, Boss3SwoopEnds,
                         ::testing::Values(SwoopEnd::Hit, SwoopEnd::ReachesTheCharacter, SwoopEnd::TheCharacterDies),
                         swoopEndName);

// The push of one touch: the character's velocity and where it is against the beast's x.
struct PushCase {
    rt::Vec2 velocity;
    float dx;  // character x - beast x
    // The character's whole velocity expected after the touch, not an amount added to it.
    rt::Vec2 push;
};

class Boss3Push : public Boss3Test, public ::testing::WithParamInterface<PushCase> {};

TEST_P(Boss3Push, PushesTheCharacterAwayAndDownOrBackUpWhenFalling) {
    const PushCase& c = GetParam();
    BOSS_3& b = beast({{"DamageToPlayer", 0}});
    Player& hero = character({c.dx, 0});
    frames(1);
    // The beast may have moved in the frame just stepped. Putting it at x 0 makes the character's
    // offset from it exactly dx again.
    b.entity().setPosition(rt::Vec3{0, 0.5f, 0});
    hero.velocity = {c.velocity.x, c.velocity.y, 0};
    // Called directly with no step after it, so there is exactly one push and neither gravity nor
    // the character's own movement alters the result.
    b.onTriggerStay(component<rt::BoxCollider2D>(&hero.entity()));
    EXPECT_NEAR(hero.velocity.x, c.push.x, 1e-4f);
    EXPECT_NEAR(hero.velocity.y, c.push.y, 1e-4f);
}

// The rows fit a sideways speed held between 10 and 15, pointing away from the beast, and right
// when dx is 0. The vertical speed is turned round and held between 5 and 15, going down from
// rest. So {-20, -30} on the left gives {-15, 15}, while {12, -8} on the right lies within both
// ranges and gives {12, 8}.
INSTANTIATE_TEST_SUITE_P(Touches, Boss3Push,
                         ::testing::Values(PushCase{{0, 0}, -0.5f, {-10, -5}}, PushCase{{0, 0}, 0.5f, {10, -5}},
                                           PushCase{{0, 0}, 0, {10, -5}}, PushCase{{-20, -30}, -0.5f, {-15, 15}},
                                           PushCase{{12, -8}, 0.5f, {12, 8}}, PushCase{{3, 7}, -0.5f, {-10, -7}}));

TEST_F(Boss3Test, ASwoopingTouchHurtsTheCharacterByItsDamage) {
    Player& hero = character({-4, 0});
    BOSS_3& b = beast({{"speedAttack", 7}, {"DamageToPlayer", 20}});
    frames(1);
    b.Play();
    const int full = hero.Health;
    // Stops at the first loss of health, so a later touch cannot add to it. The wait of 1 s and
    // some 5.7 units at speed 7 take about 1.8 s, well inside the 4.
    ASSERT_TRUE(until([&] { return hero.Health < full; }, 4));
    EXPECT_EQ(hero.Health, full - 20);
}

class Boss3Death : public Boss3Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Boss3Death, ItTumblesDownAndCompletesTheLevelOrDropsItsItemsAndGoes) {
    const bool isBoss = GetParam();
    character({-6, 0});
    BOSS_3& b = beast(rt::Json::object(), isBoss ? "Enemies/Bosses/BOSS_3" : "Enemies/Bosses/BOSS_3Strong");
    b.Play();
    frames(2);
    // The strong enemy's entity is destroyed during the test, after which `b` must not be used;
    // this reference can still be asked whether it is there.
    const rt::EntityRef self(&b.entity());
    const float y = b.entity().position().y;
    b.TakeDamage(b.health, {}, nullptr, {});
    // The second blow lands on a dead beast; the single death sound below shows that it is
    // ignored.
    b.TakeDamage(b.health, {}, nullptr, {});
    EXPECT_EQ(played("sounds/beast_die"), 1);
    // Only a body that is no longer kinematic is pulled down by gravity, which the fall checked
    // below needs.
    EXPECT_FALSE(component<rt::Rigidbody2D>(&b.entity()).isKinematic());
    EXPECT_EQ(session->State, isBoss ? GameState::Finish : GameState::Playing);
    EXPECT_EQ(itemsOut() > 0, !isBoss);
    seconds(1.5f);
    ASSERT_TRUE(self);
    EXPECT_LT(b.entity().position().y, y - 1) << "it falls";
    // Brings the time since death to 2.1 s, just past the 2 s after which the strong enemy is
    // removed.
    seconds(0.6f);
    EXPECT_EQ(static_cast<bool>(self), isBoss) << "a strong enemy goes 2 s after its death";
}

INSTANTIATE_TEST_SUITE_P(Roles, Boss3Death, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& test) { return test.param ? "Boss" : "StrongEnemy"; });

}  // namespace
