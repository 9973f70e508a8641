/*
 * Checks how the character loses and regains health: damage, the blinking that makes it
 * invulnerable, healing, death, respawn, teleports and the triggers it touches. The fixtures build
 * on each other: the base puts the character on a floor, the death fixture adds a started
 * GameManager, and the trigger fixture gives the character a body that triggers can meet. Calls
 * such as TakeDamage act at once, so many checks follow without a step; anything timed or touched
 * needs the level stepped first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "runtime/core/TypeRegistry.h"
#include "runtime/data/Template.h"
#include "runtime/physics/Rigidbody2D.h"
#include "runtime/store/PrefsStore.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"
#include "session/ICanCollect.h"
#include "session/TriggerEvent.h"
#include "tests/player/TestLevel.h"
#include "world/SpawnSystemHelper.h"

namespace {

constexpr float kFrame = TestLevel::kFrame;

/// The character standing on a wide floor (top at y = 0), started.
class PlayerHealthTest : public ::testing::Test {
protected:
    PlayerHealthTest() : hero(level.hero({0, 0})) {
        level.box({0, -0.5f}, {200, 1});
        level.step();
    }

    /// Steps until `done` holds or `limit` seconds pass; returns the game seconds stepped.
    template <class Done> float stepUntil(Done done, float limit = 5) {
        // The condition is tested before each step, so one that already holds returns 0. A
        // condition that is never met ends near the limit, which shows up as a wrong duration
        // instead of a hang.
        int frames = 0;
        while (!done() && frames * kFrame < limit) {
            level.step();
            ++frames;
        }
        return static_cast<float>(frames) * kFrame;
    }

    // Counts from the moment of the call, so it has to follow the hit or respawn directly, with no
    // steps in between.
    float invulnerableSeconds() {
        return stepUntil([&] { return !hero.isBlinking; });
    }

    // The character starts at x = 0, so the sign of x picks the side the blow comes from: 2 is on
    // the right, -2 on the left.
    rt::Entity& enemyAt(float x) {
        rt::Entity& e = level.world.create("Enemy");
        e.setPosition(rt::Vec2{x, 0.5f});
        return e;
    }

    // Members are initialised in declaration order, and hero is bound to a character made by
    // level, so level must stay first.
    TestLevel level;
    Player& hero;
};

TEST_F(PlayerHealthTest, ASecondHitInTheSameFrameIsIgnored) {
    hero.TakeDamage(30, {}, nullptr, {});
    // No step runs between the two hits. The first call has already set isBlinking, so health ends
    // at 70 and not at 40.
    hero.TakeDamage(30, {}, nullptr, {});
    EXPECT_EQ(hero.Health, 70);
    EXPECT_TRUE(hero.isBlinking);
}

TEST_F(PlayerHealthTest, DamageIsIgnoredUnlessPlaying) {
    hero.PausePlayer(true);
    hero.TakeDamage(30, {}, nullptr, {});
    EXPECT_EQ(hero.Health, 100);
    EXPECT_FALSE(hero.isBlinking);
}

// The blinking waits in pairs of 0.1 s steps, so its length is rounded down to a multiple of 0.2 s.
struct BlinkCase {
    float rateGetDmg;
    float seconds;
};

class PlayerBlinkTest : public PlayerHealthTest, public ::testing::WithParamInterface<BlinkCase> {};

TEST_P(PlayerBlinkTest, ASurvivedHitBlinksForTheRoundedDownTime) {
    hero.rateGetDmg = GetParam().rateGetDmg;
    hero.TakeDamage(10, {}, nullptr, {});
    // The tolerance is far smaller than one 0.2 s pair, so one blink too many or too few still
    // fails.
    EXPECT_NEAR(invulnerableSeconds(), GetParam().seconds, kFrame * 1.5f);
}

// A rate of 0.5 holds two pairs (0.4 s), 1.5 holds seven (1.4 s) and 0.1 holds none. The exact
// multiple 0.8 must keep all four pairs and not lose one to float rounding.
INSTANTIATE_TEST_SUITE_P(Rates, PlayerBlinkTest,
                         ::testing::Values(BlinkCase{0.5f, 0.4f}, BlinkCase{1.5f, 1.4f}, BlinkCase{0.1f, 0},
                                           BlinkCase{0.8f, 0.8f}));

// With the default rate the hit starts the blinking, and a survived hit that blinks gives no push.
// The next test takes the blinking away and gets one.
TEST_F(PlayerHealthTest, ASurvivedHitFromTheRightDoesNotPush) {
    hero.TakeDamage(10, {}, &enemyAt(2), {});
    EXPECT_FLOAT_EQ(hero.velocity.x, 0);
}

TEST_F(PlayerHealthTest, AHitWithoutInvulnerabilityPushesAwayFromTheInstigator) {
    hero.rateGetDmg = 0.1f;  // too short for a single blink
    hero.TakeDamage(10, {}, &enemyAt(2), {});
    EXPECT_FLOAT_EQ(hero.velocity.x, -10);
    // The second hit counts without any waiting because the first started no blinking; the final
    // health of 80 confirms that both landed.
    hero.TakeDamage(10, {}, &enemyAt(-2), {});
    EXPECT_FLOAT_EQ(hero.velocity.x, 10);
    EXPECT_EQ(hero.Health, 80);
}

// 100 - 30 leaves 70, and 10 more gives 80 even though the character is paused. Another 50 would
// make 130, which is cut to 100.
TEST_F(PlayerHealthTest, HealingIsCappedAndWorksInAnyState) {
    hero.TakeDamage(30, {}, nullptr, {});
    hero.PausePlayer(true);
    hero.GiveHealth(10, nullptr);
    EXPECT_EQ(hero.Health, 80);
    hero.GiveHealth(50, nullptr);
    EXPECT_EQ(hero.Health, 100);
}

TEST_F(PlayerHealthTest, AZeroHitPointPlacesTheHurtEffectAtTheInstigator) {
    auto spark = rt::Template::fromJson("Spark", rt::Json{{"name", "Spark"}});
    SpawnSystemHelper& pool = level.world.create("Pool").add<SpawnSystemHelper>();
    // HurtEffect receives a raw pointer, so spark has to stay in scope while hits are dealt.
    hero.HurtEffect = {spark.get()};
    // Two copies are made up front, and the slots [0] and [1] read below rely on that count.
    pool.PreloadObject(hero.HurtEffect, 2);

    hero.TakeDamage(10, {}, &enemyAt(3), {});
    rt::Entity* first = pool.instantiatedObjects.at(SpawnSystemHelper::identity(*spark))[0].get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->position().xy(), (rt::Vec2{3, 0.5f}));

    // Clears the invulnerability left by the first hit; otherwise the second would be ignored and
    // show no effect.
    hero.isBlinking = false;
    hero.TakeDamage(10, {}, &enemyAt(3), {1, 2, 0});
    rt::Entity* second = pool.instantiatedObjects.at(SpawnSystemHelper::identity(*spark))[1].get();
    EXPECT_EQ(second->position().xy(), (rt::Vec2{1, 2}));
}

// Deaths, with the session that decides what a death means.
class PlayerDeathTest : public PlayerHealthTest {
protected:
    PlayerDeathTest() {
        rt::PrefsStore::close();
        // The coins are set before the session exists and before StartGame, so the session meets
        // an empty purse in every test of this fixture.
        GlobalValue::SavedCoins(0);  // no continue offer: a death ends the game
        session = &level.world.create("GameManager").add<GameManager>();
        level.step();
        session->StartGame();
    }
    ~PlayerDeathTest() override { rt::PrefsStore::close(); }

    GameManager* session = nullptr;
};

// The boundary case: 100 damage against 100 health must kill, not leave the character alive at 0.
// With neither an instigator nor earlier blinking, the death also gives the upward hop of 7.
TEST_F(PlayerDeathTest, AHitOfExactlyTheRemainingHealthKills) {
    hero.TakeDamage(100, {}, nullptr, {});
    EXPECT_TRUE(hero.isDead);
    EXPECT_FALSE(hero.isPlaying);
    EXPECT_EQ(hero.Health, 0);
    EXPECT_EQ(session->State, GameState::Dead);
    EXPECT_FLOAT_EQ(hero.velocity.y, 7) << "the death hop";
}

TEST_F(PlayerDeathTest, ALethalHitFromAnInstigatorFallsWithoutHopOrPush) {
    hero.TakeDamage(100, {}, &enemyAt(2), {});
    EXPECT_EQ(hero.velocity, (rt::Vec3{-10, 0, 0})) << "the push replaces the hop";
    // Read before stepping, so that 30 steps with a leftover push of -10 would show as a changed
    // x.
    const float x = hero.entity().position().x;
    level.step(30);
    EXPECT_FLOAT_EQ(hero.entity().position().x, x) << "outside play the late step cancels the push";
}

TEST_F(PlayerDeathTest, KilledWhileBlinkingThereIsNoHop) {
    hero.TakeDamage(10, {}, nullptr, {});
    // Wipes whatever the first hit left behind, so any speed seen after Kill could only come from
    // Kill itself.
    hero.velocity = {};
    hero.Kill();
    EXPECT_TRUE(hero.isDead);
    EXPECT_TRUE(hero.isBlinking) << "the stopped blinking leaves its flag set";
    EXPECT_EQ(hero.velocity, rt::Vec3{});
}

TEST_F(PlayerDeathTest, RespawnRestoresHealthCollisionAndBlinksForLongerThanAHit) {
    hero.Kill();
    // The state is spoilt by hand before the respawn: physics off, blinking cleared and an odd
    // velocity. The checks below can then tell what RespawnAt sets from what it leaves alone.
    hero.controller->HandlePhysic = false;
    hero.isBlinking = false;
    hero.velocity = {1, 2, 0};
    hero.RespawnAt({5, 3});
    EXPECT_EQ(hero.entity().position(), (rt::Vec3{5, 3, 0}));
    EXPECT_EQ(hero.Health, 100);
    EXPECT_TRUE(hero.isPlaying);
    EXPECT_FALSE(hero.isDead);
    EXPECT_TRUE(hero.controller->HandlePhysic);
    EXPECT_EQ(hero.velocity, (rt::Vec3{1, 2, 0})) << "the velocity is kept";
    EXPECT_NEAR(invulnerableSeconds(), 1.4f, kFrame * 1.5f);
}

TEST_F(PlayerDeathTest, ATeleportFadesOutArrivesAndFadesBackIn) {
    rt::Entity& exit = level.world.create("Exit");
    exit.setPosition(rt::Vec2{20, 0.5f});
    hero.Teleport(&exit, 0);
    EXPECT_FALSE(hero.isPlaying);
    // The exit is at x = 20, so passing 19 marks the jump itself, which comes once the fade-out of
    // a third of a second is over.
    const float arrival = stepUntil([&] { return hero.entity().position().x > 19; });
    EXPECT_NEAR(arrival, 1 / 3.0f, 3 * kFrame);
    // Timed from the arrival, not from the Teleport call. Control and the full fade are both
    // required, so whichever comes last sets the time.
    const float control = stepUntil([&] { return hero.isPlaying && hero.teleportFade >= 1; });
    EXPECT_NEAR(control, 1 / 3.0f, 4 * kFrame);
    hero.TakeDamage(10, {}, nullptr, {});
    EXPECT_EQ(hero.Health, 90) << "playing again";
}

TEST_F(PlayerDeathTest, DamageDuringATeleportIsIgnored) {
    rt::Entity& exit = level.world.create("Exit");
    hero.Teleport(&exit, 1);
    // Thirty steps outlast one fade of a third of a second but not both, so the hit lands in the
    // middle of the teleport.
    level.step(30);
    hero.TakeDamage(10, {}, nullptr, {});
    EXPECT_EQ(hero.Health, 100);
}

// Triggers the character touches.
class Lever final : public TriggerEvent {
public:
    void OnContactPlayer() override { ++contacts; }
    int contacts = 0;
};

// Found through the ICanCollect interface, so unlike ItemType it needs no entry in the type
// registry.
class GunBox final : public rt::Behaviour, public ICanCollect {
public:
    void Collect() override { ++collected; }
    int collected = 0;
};

/// Stands in for the coins and hearts, which are reached by their registered name.
class ItemType final : public rt::Behaviour {
public:
    void Collect() { ++collected; }
    int collected = 0;
};

class PlayerTriggerTest : public PlayerDeathTest {
protected:
    // Triggers meet bodies: the character template carries a kinematic one.
    PlayerTriggerTest() {
        auto& body = hero.entity().add<rt::Rigidbody2D>();
        body.setBodyType(rt::RigidbodyType2D::Kinematic);
        // Falling is left to the character's own gravity; the body is there only to be noticed by
        // triggers.
        body.gravityScale = 0;
    }

    // GoogleTest runs this once for each suite using the fixture, so the checkpoint suite
    // registers the name again.
    static void SetUpTestSuite() {
        rt::TypeRegistry::global().add<ItemType>("ItemType").operation("Collect", &ItemType::Collect);
    }

    /// A 1 x 1 trigger at `center` with `tag`, on the "Trigger" layer.
    rt::Entity& trigger(rt::Vec2 center, const std::string& tag = "Untagged") {
        rt::Entity& e = level.world.create(tag);
        e.setTag(tag);
        e.setLayer(rt::Layers::index("Trigger"));
        e.setPosition(center);
        TestLevel::addBox(e, {1, 1}).setTrigger(true);
        return e;
    }
};

TEST_F(PlayerTriggerTest, TouchingTellsTriggerEventsAndCollectablesOnceAndItemsEveryStep) {
    rt::Entity& e = trigger({0, 0.5f});
    Lever& lever = e.add<Lever>();
    GunBox& gun = e.add<GunBox>();
    ItemType& coin = e.add<ItemType>();
    level.step(5);
    EXPECT_EQ(lever.contacts, 1);
    EXPECT_EQ(gun.collected, 1);
    // Items are told on each step of contact, so the count grows with the steps. The bound of 3
    // out of 5 leaves room for the first steps, before the contact is seen.
    EXPECT_GE(coin.collected, 3);

    hero.PausePlayer(true);
    const int before = coin.collected;
    level.step(5);
    EXPECT_EQ(coin.collected, before) << "nothing is collected outside play";
}

TEST_F(PlayerTriggerTest, ADeadZoneEndsTheLife) {
    trigger({0, 0.5f}, "DeadZone");
    level.step(2);
    EXPECT_TRUE(hero.isDead);
    EXPECT_EQ(session->State, GameState::Dead);
}

struct CheckpointCase {
    const char* name;
    float groundTop;   // top of a floor under the checkpoint, or NaN for none
    float respawnY;
};

class PlayerCheckpointTest : public PlayerTriggerTest, public ::testing::WithParamInterface<CheckpointCase> {};

TEST_P(PlayerCheckpointTest, TheRespawnPointIsTheGroundBelowOrTheCheckpointItself) {
    // The floor is 200 wide around x = 0 and ends at 100, so at 150 nothing but the optional box
    // can stop the fall.
    hero.entity().setPosition(rt::Vec2{150, 20.5f});  // off the floor's end, falling onto the checkpoint
    hero.SetForce({0, 0}, true);
    // The box is 1 thick, so its centre lies half a unit under the wanted top: 10 gives a centre
    // at 9.5.
    if (!std::isnan(GetParam().groundTop)) level.box({150, GetParam().groundTop - 0.5f}, {4, 1});
    trigger({150, 15}, "Checkpoint");
    session->groundLayer = TestLevel::ground();
    // The trigger spans y 14.5 to 15.5, so below 14 the character's origin has passed right
    // through it.
    stepUntil([&] { return hero.entity().position().y < 14; }, 2);
    EXPECT_EQ(session->currentCheckpoint, (rt::Vec2{150, GetParam().respawnY}));
}

// Ground at 10 lies close enough under the checkpoint at 15 and becomes the respawn height. A
// floor at -90 is 105 units down, out of reach, so the checkpoint's own 15 is used, just as when
// there is no floor at all.
INSTANTIATE_TEST_SUITE_P(Grounds, PlayerCheckpointTest,
                         ::testing::Values(CheckpointCase{"GroundBelow", 10, 10},
                                           CheckpointCase{"NothingWithinReach", -90, 15},
                                           CheckpointCase{"Pit", std::nanf(""), 15}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
