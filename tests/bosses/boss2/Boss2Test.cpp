// The stone-throwing giant.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bosses/boss2/BOSS_2.h"
#include "enemies/ChasingStone.h"
#include "player/weapons/Projectile.h"
#include "tests/bosses/SimpleBossFixture.h"

namespace {

class Boss2Test : public SimpleBossFixture {
protected:
    // The overrides are bare field names of BOSS_2. `path` lets a test take the strong-enemy
    // template while keeping the same place and component.
    BOSS_2& giant(const rt::Json& set = rt::Json::object(), const char* path = "Enemies/Bosses/BOSS_2") {
        return boss<BOSS_2>(path, "BOSS_2", {0, 0}, set);
    }
    /// Game times of the throws heard over `s` seconds.
    std::vector<float> throwsOver(float s) {
        // Finds throws by the sound's count rising across a step, so two throws in the same frame
        // would be one entry. It moves the world on by `s` seconds, and the tests also use it as
        // their way of waiting.
        std::vector<float> at;
        for (int frame = 0; frame < static_cast<int>(s / kFrame); ++frame) {
            const int before = played("sounds/giant_throw");
            world.step(kFrame);
            if (played("sounds/giant_throw") > before) at.push_back(world.time().time);
        }
        return at;
    }
    // Returns the first active stone, or null when none is out. Inactive stones are passed over,
    // and `found` is tested because the walk over the entities does not stop early.
    rt::Entity* flyingStone() {
        rt::Entity* found = nullptr;
        world.forEachEntity([&](rt::Entity& e) {
            if (!found && e.activeInHierarchy() && e.get<ChasingStone>()) found = &e;
        });
        return found;
    }
};

TEST_F(Boss2Test, ThrowsAtTheTimersRhythmOnlyOnceStartedAndWhileTheSessionPlays) {
    character({-6, 0});
    // Equal minimum and maximum times take the chance out of the timer, so the throws can be
    // counted.
    BOSS_2& b = giant({{"MinAttackTime", 2}, {"MaxAttackTime", 2}});
    // Three seconds is longer than the 2 s rhythm, so silence here means that it has not started,
    // not that a throw is still due.
    EXPECT_TRUE(throwsOver(3).empty()) << "it stands idle until Play";
    EXPECT_GT(b.entity().localScale().x, 0) << "it faces the character on its left";
    b.Play();
    b.Play();  // a second start is no second rhythm
    const std::vector<float> throws = throwsOver(7);
    // Four throws 2 s apart span 6 s, so the first must come within a second of Play. A second
    // rhythm from the second Play would add more.
    ASSERT_EQ(throws.size(), 4u);
    for (size_t i = 1; i < throws.size(); ++i) EXPECT_NEAR(throws[i] - throws[i - 1], 2, 0.05f) << i;
    session->State = GameState::Dead;
    // Six seconds would normally hold about three throws; one is allowed for a throw already under
    // way when the state changed.
    EXPECT_LE(throwsOver(6).size(), 1u) << "the rhythm holds while the session does not play";
    session->State = GameState::Playing;
    EXPECT_GE(throwsOver(5).size(), 2u);
}

// The pool hands each stone out again: a stone thrown anew flies at where the character is now.
TEST_F(Boss2Test, AStoneFromThePoolIsAimedAnewAtEachThrow) {
    Player& hero = character({-6, 0});
    BOSS_2& b = giant({{"MinAttackTime", 2}, {"MaxAttackTime", 2}});
    b.Play();
    ASSERT_EQ(throwsOver(5).size(), 3u) << "every stone of the pool has flown once";
    // The character moves to the giant's other side, so a stone that kept its old direction would
    // fly the wrong way.
    hero.entity().setPosition(rt::Vec3{6, 0, 0});
    ASSERT_EQ(throwsOver(1.5f).size(), 1u);
    // Earlier stones may still be active, so the new one is picked by its place: within 1.5 of the
    // giant, who stands at x = 0.
    rt::Entity* latest = nullptr;
    world.forEachEntity([&](rt::Entity& e) {
        if (e.activeInHierarchy() && e.get<ChasingStone>() && std::fabs(e.position().x) < 1.5f) latest = &e;
    });
    ASSERT_NE(latest, nullptr) << "the fourth stone, near the giant's hand";
    EXPECT_GT(component<ChasingStone>(latest).direction.x, 0) << "thrown right, at the character now there";
}

class Boss2Stone : public Boss2Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Boss2Stone, HurtsTheCharacterUnlessTheCharacterShootsItDown) {
    const bool shoot = GetParam();
    Player& hero = character({-6, 0});
    // A timer of 100 s leaves only the first throw within this test, so any health lost comes from
    // that stone.
    giant({{"MinAttackTime", 100}, {"MaxAttackTime", 100}}).Play();  // one stone
    for (int frame = 0; frame < 60 && !flyingStone(); ++frame) world.step(kFrame);
    rt::Entity* stone = flyingStone();
    ASSERT_NE(stone, nullptr);
    if (shoot) {
        // The bullet starts at the chest, to the right of the character's centre, and is aimed at
        // where the stone is now; the direction is normalized, so distance does not affect it.
        const rt::Vec2 chest = hero.entity().position().xy() + rt::Vec2{0.4f, 0.7f};
        rt::Entity& bullet = place("Weapons/Bullet", chest);
        component<Projectile>(&bullet).Initialize(&hero.entity(), (stone->position().xy() - chest).normalized(), {},
                                                  false, false, -1, 0);
    }
    const int cracks = played("sounds/stone_crack");
    seconds(5);
    // One check serves both cases: health must be lost exactly when nobody shot the stone.
    EXPECT_EQ(hero.Health < hero.maxHealth, !shoot);
    if (shoot) {
        EXPECT_EQ(played("sounds/stone_crack"), cracks + 1) << "the bullet breaks it";
    }
}

INSTANTIATE_TEST_SUITE_P(Stone, Boss2Stone, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& test) { return test.param ? "ShotDown" : "NotShot"; });

// The hits a 500-health giant takes, and which of them kills it.
struct LethalCase {
    std::vector<int> hits;
    size_t killing;  // index into hits
};

class Boss2Lethal : public Boss2Test, public ::testing::WithParamInterface<LethalCase> {};

// Play is never called, so this also shows that the giant takes damage while it stands idle. One
// frame runs first, and its health is then confirmed, because the cases are worked out for 500.
TEST_P(Boss2Lethal, DiesOnTheHitThatBringsItToZeroOrBelowAndIgnoresLaterHits) {
    character({-6, 0});
    BOSS_2& b = giant({{"isBoss", false}});
    frames(1);
    ASSERT_EQ(b.currentHealth, 500);
    const LethalCase& c = GetParam();
    for (size_t i = 0; i < c.hits.size(); ++i) {
        b.TakeDamage(c.hits[i], {}, nullptr, {});
        // Checked after every hit, so dying too early fails as well. With 499, 0, 2 the health
        // goes 500, 1, 1 and then below zero: alive after hits 0 and 1, dead after hit 2.
        EXPECT_EQ(b.isDead, i >= c.killing) << "after hit " << i;
    }
    const int left = b.currentHealth;
    b.TakeDamage(100, {}, nullptr, {});
    EXPECT_EQ(b.currentHealth, left) << "a dead giant takes no more";
    EXPECT_EQ(played("sounds/giant_die"), 1);
    // The index of the killing hit equals the number of hits before it. Each of them plays the
    // hurt sound, even one of 0 damage, and the killing hit does not.
    EXPECT_EQ(played("sounds/giant_hurt"), static_cast<int>(c.killing));
}

INSTANTIATE_TEST_SUITE_P(Hits, Boss2Lethal,
                         ::testing::Values(LethalCase{{500}, 0}, LethalCase{{499, 1}, 1}, LethalCase{{250, 249, 1}, 2},
                                           LethalCase{{300, 300}, 1}, LethalCase{{499, 0, 2}, 2}));

TEST_F(Boss2Test, AsTheLevelsBossItsDeathCompletesTheLevelOnce) {
    character({-6, 0});
    BOSS_2& b = giant();
    b.Play();
    frames(1);
    b.TakeDamage(b.health, {}, nullptr, {});
    // No frame runs between the hit and this check: the level is completed inside TakeDamage
    // itself.
    EXPECT_EQ(session->State, GameState::Finish);
    EXPECT_EQ(session->MissionStarCollected, 3);
    b.TakeDamage(b.health, {}, nullptr, {});
    seconds(3);
    EXPECT_EQ(played("sounds/giant_die"), 1);
    EXPECT_FALSE(b.entity().destroyed()) << "the beaten boss stays on the stage";
}

TEST_F(Boss2Test, AsAStrongEnemyItDropsItsItemsStopsThrowingAndGoes) {
    character({-6, 0});
    BOSS_2& b = giant({{"MinAttackTime", 2}, {"MaxAttackTime", 2}}, "Enemies/Bosses/BOSS_2Strong");
    b.Play();
    seconds(1);
    // The entity is destroyed later in this test, which leaves `b` dangling; the reference turns
    // false instead and can still be asked.
    const rt::EntityRef self(&b.entity());
    b.TakeDamage(b.health, {}, nullptr, {});
    EXPECT_GT(itemsOut(), 0);
    EXPECT_EQ(session->State, GameState::Playing);
    // 1.9 s and then 0.2 s more bracket the 2 s after which the body goes.
    seconds(1.9f);
    EXPECT_TRUE(self) << "it lies there for 2 s";
    const int throws = played("sounds/giant_throw");
    seconds(0.2f);
    EXPECT_FALSE(self);
    // Four seconds would hold two more throws at the 2 s rhythm, so an unchanged count shows that
    // the timer ended with the giant.
    seconds(4);
    EXPECT_EQ(played("sounds/giant_throw"), throws) << "nothing more is thrown";
}

}  // namespace
