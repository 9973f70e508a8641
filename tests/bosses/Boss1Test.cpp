// The first boss as its shipped template makes it, on flat ground with the real character.
#include <gtest/gtest.h>

#include "bosses/BOSS_1.h"
#include "bosses/Boss1AttackOrder.h"
#include "enemies/HealthBarEnemyNew.h"
#include "world/ItemType.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

// Tests place the boss with boss(), often replace its attack order, and then call Play(), before
// which it takes no damage. Most of them set deadBehavior to None, so that the template's own
// finishing sequence stays out of what they check.
class Boss1Test : public EnemyFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, so the two masks below are written on top of whatever it
        // prepares in the session.
        EnemyFixture::SetUp();
        // As the level scenes set the session: what bosses look for and stand on.
        session->playerLayer = rt::Layers::mask({"Player"});
        session->groundLayer = rt::Layers::mask({"Ground", "Platform"});
    }
    // Places the template with some fields replaced. Keys are bare field names and get the
    // component's prefix here: "speed" becomes "BOSS_1.speed". The world owns the entity behind
    // the returned reference.
    BOSS_1& boss(rt::Vec2 at, const rt::Json& set = rt::Json::object()) {
        rt::Json fields = rt::Json::object();
        for (const auto& [name, value] : set.items()) fields["BOSS_1." + name] = value;
        return component<BOSS_1>(&place("Bosses/Boss1", at, fields));
    }
};

// Each shot of the boss hurts a character in the open, and none reaches one behind a wall.
struct ShotCase {
    Attacks attack;
    bool wall;
};

class Boss1Shots : public Boss1Test, public ::testing::WithParamInterface<ShotCase> {
protected:
    // Returns whether the character lost health within 6 seconds of Play. Punches are off and the
    // speed is 0, so the boss cannot walk around the wall or hurt by hand, which leaves the shot
    // as the thing being measured.
    bool hurts(Attacks attack, bool wall) {
        Player& hero = character({-4, 0});
        if (wall) ground({-2.2f, 2}, {0.4f, 4});
        BOSS_1& b = boss({0, 0}, {{"deadBehavior", "None"}, {"punchType", "None"}, {"speed", 0}});
        // The order is replaced before Play and holds a single group with a single attack, so no
        // other attack can affect the result.
        component<Boss1AttackOrder>(&b.entity()).attackOrders = {{0.1f, 0.1f, {attack}}};
        b.Play();
        seconds(6);
        return hero.Health < hero.maxHealth;
    }
};

TEST_F(Boss1Test, TakesNoDamageBeforePlayOrWhileItCannotBeHit) {
    character({-6, 0});
    BOSS_1& b = boss({0, 0}, {{"deadBehavior", "None"}});
    frames(2);
    const int full = b.health;
    b.TakeDamage(100, {}, nullptr, {});
    EXPECT_EQ(b.currentHealth, full) << "before Play";
    b.Play();
    b.TakeDamage(100, {}, nullptr, {});
    EXPECT_EQ(b.currentHealth, full - 100);
    // Each flag is raised alone and lowered again, so the second round tests the second flag by
    // itself. Health stays at full - 100, the result of the one hit that landed after Play.
    for (bool BOSS_1::*flag : {&BOSS_1::disapearing, &BOSS_1::isFlyingAttackPrepare}) {
        b.*flag = true;
        b.TakeDamage(100, {}, nullptr, {});
        EXPECT_EQ(b.currentHealth, full - 100);
        b.*flag = false;
    }
}

TEST_F(Boss1Test, WalksAtTheCharacterAndPunchesNoMoreOftenThanItsRate) {
    Player& hero = character({-3, 0});
    const int full = hero.Health;
    BOSS_1& b = boss({0, 0}, {{"deadBehavior", "None"}});
    // Waits of 100 s outlast the 8 s watched below, so the attack order never gets a turn.
    component<Boss1AttackOrder>(&b.entity()).attackOrders = {{100, 100, {Attacks::None}}};  // punches only
    b.Play();
    seconds(1.1f);  // the show-up
    ASSERT_TRUE(b.moving);
    std::vector<float> punches;
    bool wasPunching = false;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        world.step(kFrame);
        // A punch keeps the flag up for a while, so only the change from false to true is
        // recorded: the frames false, true, true, false, true give two punches.
        if (b.isMeleeAttacking && !wasPunching) punches.push_back(world.time().time);
        wasPunching = b.isMeleeAttacking;
        // A beaten character ends the watch early; the checks below then use the punches seen so
        // far.
        if (!hero.isPlaying) break;
    }
    // With fewer than two punches the loop below would compare nothing and pass without testing
    // the rate.
    ASSERT_GE(punches.size(), 2u) << "it reached the character and punched";
    for (size_t i = 1; i < punches.size(); ++i) EXPECT_GE(punches[i] - punches[i - 1], b.MA_rate) << i;
    EXPECT_LT(hero.Health, full) << "a punch that lands hurts";
    // The boss starts at 0 and the character at -3, so x below -1.5 means it covered more than
    // half the distance.
    EXPECT_LT(b.entity().position().x, -1.5f) << "it walked over to the character";
}

TEST_F(Boss1Test, ALethalHitPlaysTheFinishingSequenceAndEndsTheLevel) {
    character({-6, 0});
    // No override here: the template's own deadBehavior is what this test is about.
    BOSS_1& b = boss({0, 0});
    b.Play();
    seconds(1.1f);
    b.TakeDamage(b.health, {}, nullptr, {});
    EXPECT_TRUE(b.isDead);
    // The two waits bracket the end of the sequence: still running 4.4 s after the hit, finished
    // by 4.6 s.
    seconds(4.4f);
    EXPECT_EQ(session->State, GameState::Playing) << "still exploding";
    EXPECT_EQ(played("sounds/explosion"), 7);
    seconds(0.2f);
    EXPECT_EQ(session->State, GameState::Finish);
    EXPECT_FALSE(b.entity().activeSelf());
}

// The shipped strong enemy (the brute's kin of Level 8): a bar floats over it from its Play, and
// its death leaves the level running, the body where it fell and its treasure thrown out.
TEST_F(Boss1Test, AsAStrongEnemyItFloatsABarAndDiesInPlaceDroppingItsTreasure) {
    character({-8, 0});
    // This is another template with its values untouched, so it is placed directly and not through
    // boss().
    BOSS_1& b = component<BOSS_1>(&place("Bosses/StrongBrute", {0, 0}));
    ASSERT_EQ(b.bossType, BOSS_1::BOSSTYPE::SUPER_ENEMY);
    b.Play();
    seconds(0.1f);
    ASSERT_TRUE(b.healthBar) << "no floating bar";
    EXPECT_NE(b.healthBar->get<HealthBarEnemyNew>(), nullptr);
    seconds(2);
    b.TakeDamage(b.health, {}, nullptr, {});
    ASSERT_TRUE(b.isDead);
    // Taken at the moment of death and compared 3 s later in x only, so the body may still drop to
    // the ground but not slide.
    const rt::Vec3 fell = b.entity().position();
    seconds(3);
    EXPECT_EQ(session->State, GameState::Playing) << "a strong enemy's death does not end the level";
    EXPECT_TRUE(b.entity().activeSelf()) << "the body stays";
    EXPECT_NEAR(b.entity().position().x, fell.x, 0.01f);
    std::vector<ItemType*> thrown;
    world.findObjectsOfType(thrown);
    EXPECT_GE(thrown.size(), 3u) << "its two rolls and its coin";
}

TEST_F(Boss1Test, TheAttackOrderCyclesItsGroupsInOrder) {
    character({-2, 0});
    BOSS_1& b = boss({0, 0}, {{"deadBehavior", "None"}, {"punchType", "None"}});
    Boss1AttackOrder& order = component<Boss1AttackOrder>(&b.entity());
    order.attackOrders = {{0.1f, 0.1f, {Attacks::SpeedAttack}}, {0.1f, 0.1f, {Attacks::ThrowStone}}};
    b.Play();
    seconds(1.1f);
    // The show-up takes up the 1.1 s before this; 0.2 s more covers the group's wait of 0.1 s, so
    // its attack is now under way.
    seconds(0.2f);
    EXPECT_TRUE(b.isAttackSpeed) << "the first group's attack";
    // The index stays on the running group and moves on when the attack ends, not when it starts.
    EXPECT_EQ(order.current, 0);
    // The attack began within the last 0.2 s, so waiting its full length from here is enough to
    // see it end.
    seconds(b.speedAttackTime);
    EXPECT_FALSE(b.isAttackSpeed);
    EXPECT_EQ(order.current, 1) << "the second group comes next";
    // This covers the second group's wait of 0.1 s and the throw's 1 s, with 0.2 s to spare; from
    // index 1, the last of two groups, the order wraps to 0.
    seconds(1.3f);
    EXPECT_EQ(order.current, 0) << "a stone throw waits 1 s, then the order starts over";
}

TEST_F(Boss1Test, TheCharactersFallEndsTheRunningAttackSoAContinueMeetsAFairFight) {
    character({-2, 0});
    BOSS_1& b = boss({0, 0}, {{"deadBehavior", "None"}});
    Boss1AttackOrder& order = component<Boss1AttackOrder>(&b.entity());
    order.attackOrders = {{0.1f, 0.1f, {Attacks::FlyingAttack}}, {0.1f, 0.1f, {Attacks::SpeedAttack}}};
    b.Play();
    seconds(1.5f);
    ASSERT_TRUE(b.isFlyingAttack) << "up in the air";
    // The game over is reported to the boss directly, without defeating the character. No frame
    // runs before the next checks, so the call itself must clear the flags and set it moving
    // again.
    b.IGameOver();
    EXPECT_FALSE(b.isFlyingAttack || b.isFlyingAttackPrepare);
    EXPECT_TRUE(b.moving);
    seconds(2);
    EXPECT_LT(b.entity().position().y, 0.05f) << "back on the ground";
    EXPECT_EQ(order.current, 1) << "the order goes on with its next group";
}

TEST_F(Boss1Test, KilledInTheAirItsAttackEndsAndItFallsOnce) {
    character({-2, 0});
    BOSS_1& b = boss({0, 0}, {{"deadBehavior", "None"}});
    // With flying as the only attack, an order that kept running after death would take off again
    // during the 3 s below, and the last check would catch it.
    component<Boss1AttackOrder>(&b.entity()).attackOrders = {{0.1f, 0.1f, {Attacks::FlyingAttack}}};
    b.Play();
    seconds(1.5f);
    ASSERT_TRUE(b.isFlyingAttack);
    b.TakeDamage(b.health, {}, nullptr, {});
    b.TakeDamage(b.health, {}, nullptr, {});  // a second lethal hit changes nothing
    EXPECT_TRUE(b.isDead);
    EXPECT_FALSE(b.isFlyingAttack || b.isFlyingAttackPrepare);
    // The sound is counted right after the two hits and again 3 s later, so neither the second hit
    // nor the landing may play it once more.
    const int drops = played("sounds/boss_die");
    EXPECT_EQ(drops, 1);
    seconds(3);
    EXPECT_EQ(played("sounds/boss_die"), 1);
    EXPECT_FALSE(b.isFlyingAttack) << "no attack starts again";
}

// Each attack that throws, drops, burns or dives reaches a character standing in the open (the ring
// of wind fired from the air has gaps a character may stand in, so it is not among them).
class Boss1AttackHurts : public Boss1Test, public ::testing::WithParamInterface<Attacks> {};

TEST_P(Boss1AttackHurts, TheCharacterStandingNearLosesHealth) {
    Player& hero = character({-3, 0});
    const int full = hero.Health;
    BOSS_1& b = boss({2, 0}, {{"deadBehavior", "None"}, {"punchType", "None"}});
    component<Boss1AttackOrder>(&b.entity()).attackOrders = {{0.2f, 0.2f, {GetParam()}}};
    b.Play();
    // Runs up to 12 s but stops at the first loss of health, so an attack that misses at first
    // gets further rounds to hit.
    for (int frame = 0; frame < 12 * 60 && hero.Health == full; ++frame) world.step(kFrame);
    EXPECT_LT(hero.Health, full);
}

INSTANTIATE_TEST_SUITE_P(Attacks, Boss1AttackHurts,
                         ::testing::Values(Attacks::ThrowStone, Attacks::SuperAttack, Attacks::FallingObjAttack,
                                           Attacks::FlyingAttack, Attacks::FlyingThrow,
                                           Attacks::TornadoAttack, Attacks::Boomerang),
                         [](const ::testing::TestParamInfo<Attacks>& test) {
                             // The enumerator's value is used as an index into the table of names,
                             // so both must be in the same order, counting from 0.
                             return std::string(rt::EnumNames<Attacks>::names[static_cast<size_t>(test.param)]);
                         });

}  // namespace

TEST_P(Boss1Shots, HurtInTheOpenButNotThroughAWall) {
    // The expected result is the opposite of `wall`: hurt in the open, unhurt behind it.
    EXPECT_EQ(hurts(GetParam().attack, GetParam().wall), !GetParam().wall);
}

INSTANTIATE_TEST_SUITE_P(Attacks, Boss1Shots,
                         ::testing::Values(ShotCase{Attacks::ThrowStone, false}, ShotCase{Attacks::ThrowStone, true},
                                           ShotCase{Attacks::TornadoAttack, false}, ShotCase{Attacks::TornadoAttack, true},
                                           ShotCase{Attacks::Boomerang, false}, ShotCase{Attacks::Boomerang, true}),
                         [](const ::testing::TestParamInfo<ShotCase>& test) {
                             // Each attack appears twice and gtest needs unique names, hence the
                             // ending: BoomerangInTheOpen and BoomerangBehindAWall.
                             return std::string(rt::EnumNames<Attacks>::names[static_cast<size_t>(test.param.attack)]) +
                                    (test.param.wall ? "BehindAWall" : "InTheOpen");
                         });
