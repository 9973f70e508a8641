/*
 * Checks the behaviour enemies share, using the shipped Grunt: taking damage, the health bar,
 * shock, freeze and burn, the ways to die and to enter, detection and the rush, and the session's
 * events. Tests mostly place a grunt, run a frame so that it is set up, call one of its methods or
 * fire a weapon, then step time and read its public fields. Effects exclude one another and run on
 * game time, so checks are placed just before and just after the moment an effect should end. A
 * reference to the entity outlives the enemy and tells whether it was destroyed.
 */
#include <cmath>

#include "enemies/HealthBarEnemyNew.h"
#include "enemies/ShakingHelper.h"
#include "player/Controller2D.h"
#include "player/weapons/Grenade.h"
#include "player/weapons/SimpleProjectile.h"
#include "runtime/anim/Animator.h"
#include "runtime/render/SpriteRenderer.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

using State = Enemy::ENEMYSTATE;
using Effect = Enemy::ENEMYEFFECT;

class EnemyTest : public EnemyFixture {
protected:
    /// One of the character's shipped bullets, fired from `from` along +x.
    void fire(const char* bulletTemplate, rt::Vec2 from, int damage, BulletFeature feature = BulletFeature::Normal) {
        // The damage given here replaces the template's own, so 30 takes a grunt from 100 to 70.
        auto& bullet = component<SimpleProjectile>(&place(bulletTemplate, from));
        bullet.bulletFeature = feature;
        bullet.Initialize(nullptr, {1, 0}, {}, false, false, damage, 0);
    }
    // The bar is an entity of its own that goes with the enemy or at zero health, so ask for it
    // while it still exists.
    rt::Entity& healthBarOf(const Enemy& e) const { return there(e.healthBar.get()); }
    // The bar is hidden by fading this sprite, so its alpha tells whether it can be seen.
    float barAlpha(const Enemy& e) const { return component<rt::SpriteRenderer>(&healthBarOf(e), "Fill/Bar").color.a; }
    rt::Animator& animator(const Enemy& e) const { return component<rt::Animator>(&e.entity()); }
};

TEST_F(EnemyTest, TheShippedBulletTakesItsDamageAndShowsTheBarUntilItFades) {
    Enemy& e = grunt({3, 0});
    frames(1);
    EXPECT_FLOAT_EQ(barAlpha(e), 0) << "hidden until hurt";

    fire("Weapons/Bullet", {1, 0.4f}, 30);
    frames(20);
    EXPECT_EQ(e.currentHealth, 70);
    EXPECT_GT(barAlpha(e), 0.9f);
    // The fill's x scale is the share of health left: 70 / 100 = 0.7.
    EXPECT_NEAR(there(healthBarOf(e).findChild("Fill")).localScale().x, 0.7f, 1e-5f);
    EXPECT_EQ(played("sounds/enemy_hit"), 1 + 1) << "the bullet's hit sound and the enemy's own";

    seconds(1 + 0.5f + 0.1f);  // shown for showTime, faded over hideSpeed
    EXPECT_FLOAT_EQ(barAlpha(e), 0);
    EXPECT_NEAR(healthBarOf(e).position().y, 1.2f, 1e-4f) << "follows at the configured offset";
}

// Every weapon of the character reaches an enemy: bullets, darts and a grenade's blast.
TEST_F(EnemyTest, EveryWeaponOfTheCharacterHurtsIt) {
    Enemy& shot = grunt({3, 0});
    // This one stands on the ledge made below, which is 1 high about y 3.5 and so has its top at
    // 4. The height keeps the bullet and the dart each to its own enemy.
    Enemy& darted = grunt({3, 4});
    Enemy& blasted = grunt({-6, 0});
    ground({3, 3.5f}, {4, 1});
    frames(1);
    fire("Weapons/Bullet", {1, 0.4f}, 25);
    fire("Weapons/Dart", {1, 4.4f}, 15);
    // Set off by hand, a unit above its enemy and far from the other two.
    component<Grenade>(&place("Weapons/Grenade", {-6, 1})).DoExplosion();
    frames(20);
    EXPECT_EQ(shot.currentHealth, 75);
    EXPECT_EQ(darted.currentHealth, 85);
    // The blast's damage is the grenade's own setting, so the test asks just for some loss.
    EXPECT_LT(blasted.currentHealth, 100);
}

struct HitCase {
    const char* name;
    BulletFeature feature;
    int damage;
    Enemy::DIEBEHAVIOR dieBehavior;
    // Gone within the single frame stepped after the hit.
    bool destroyedAtOnce;
    // Zero for a survivor and also for an enemy blown apart, which leaves without this sound; the
    // archer's BLOWUP death, by contrast, does play it.
    int dieSounds;
    // Compared just for enemies that still exist after the hit.
    Effect effectAfter;
};

class EnemyHits : public EnemyTest, public ::testing::WithParamInterface<HitCase> {};

// Damage x bullet feature x how the enemy dies.
TEST_P(EnemyHits, EachBulletFeatureAndDeathModeEndsAsItShould) {
    const HitCase& c = GetParam();
    // A template field takes an enum by its name, looked up here by the enum's value.
    Enemy& e = grunt({0, 0}, {{"SmartEnemyGrounded.dieBehavior", rt::EnumNames<Enemy::DIEBEHAVIOR>::names[static_cast<int>(c.dieBehavior)]}});
    // Taken before the hit, because a lethal one may destroy the enemy and leave e unusable.
    const rt::EntityRef ref = &e.entity();
    frames(1);
    e.TakeDamage(static_cast<float>(c.damage), {0, 0}, nullptr, {0, 0.5f}, c.feature);
    frames(1);
    EXPECT_EQ(!ref, c.destroyedAtOnce);
    EXPECT_EQ(played("sounds/enemy_die"), c.dieSounds);
    if (ref) {
        EXPECT_EQ(e.enemyEffect, c.effectAfter);
    }
}

// The grunt has 100 health, so 30 hurts, 100 is exactly lethal and 150 overshoots. A lethal
// explosion blows apart even an enemy whose dieBehavior is NORMAL, and a lethal shock leaves no
// effect behind.
INSTANTIATE_TEST_SUITE_P(
    Table, EnemyHits,
    ::testing::Values(HitCase{"NormalHurts", BulletFeature::Normal, 30, Enemy::DIEBEHAVIOR::NORMAL, false, 0, Effect::NONE},
                      HitCase{"ShockingShocks", BulletFeature::Shocking, 30, Enemy::DIEBEHAVIOR::NORMAL, false, 0, Effect::SHOKING},
                      HitCase{"ExplosionHurtsLikeAnyOther", BulletFeature::Explosion, 30, Enemy::DIEBEHAVIOR::NORMAL, false, 0, Effect::NONE},
                      HitCase{"LethalNormalDies", BulletFeature::Normal, 100, Enemy::DIEBEHAVIOR::NORMAL, false, 1, Effect::NONE},
                      HitCase{"LethalExplosionBlowsApart", BulletFeature::Explosion, 100, Enemy::DIEBEHAVIOR::NORMAL, true, 0, Effect::NONE},
                      HitCase{"LethalOnBlowUpBlowsApart", BulletFeature::Normal, 100, Enemy::DIEBEHAVIOR::BLOWUP, true, 0, Effect::NONE},
                      HitCase{"LethalShockDiesOnceUnshocked", BulletFeature::Shocking, 150, Enemy::DIEBEHAVIOR::NORMAL, false, 1, Effect::NONE}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(EnemyTest, AShockHurtsOnlyByItsPerFrameShareAndEndsAfterItsTime) {
    Enemy& e = grunt();
    frames(1);
    e.TakeDamage(30.0f, {0, 0}, nullptr, {0, 0.5f}, BulletFeature::Shocking);
    EXPECT_FLOAT_EQ(e.damageShockingPerFrame, 0.5f) << "30 x 1/60 s";
    // A shock lasts 2 s: this stops just short of the end and the 0.2 s below passes it.
    seconds(1.9f);
    EXPECT_EQ(e.enemyEffect, Effect::SHOKING);
    EXPECT_EQ(e.currentHealth, 70) << "half a point a frame truncates to nothing";
    seconds(0.2f);
    EXPECT_EQ(e.enemyEffect, Effect::NONE);

    // A whole point a frame does count: 30 frames take 70 down to 40, and the remaining 40 go in
    // the next 40 frames, before the 2 s of shock are over.
    e.Shoking(1, nullptr);
    seconds(0.5f);
    EXPECT_EQ(e.currentHealth, 70 - 30);
    seconds(1.5f);
    EXPECT_TRUE(e.isDead);
    EXPECT_EQ(e.currentHealth, 0) << "no damage once dead";
    EXPECT_EQ(played("sounds/enemy_die"), 1);
}

TEST_F(EnemyTest, AFreezeLastsOneSecondLessThanItsTimeAndASecondFreezeDoesNotExtendIt) {
    Enemy& e = grunt();
    frames(1);
    e.Freeze(nullptr);
    EXPECT_EQ(e.enemyEffect, Effect::FREEZE);
    EXPECT_EQ(animator(e).currentStateName(), "Frozen");
    // With its animator off the enemy holds the frozen pose.
    EXPECT_FALSE(animator(e).enabled());
    seconds(2);
    // If this call restarted the time, the freeze would last until 6 s; the checks at 3.95 s and
    // 4.05 s show it still ends at 4 s.
    e.Freeze(nullptr);
    seconds(1.95f);
    EXPECT_EQ(e.enemyEffect, Effect::FREEZE);
    seconds(0.1f);
    EXPECT_EQ(e.enemyEffect, Effect::NONE) << "4 s from the first freeze";
    EXPECT_TRUE(animator(e).enabled());
}

TEST_F(EnemyTest, BurningHurtsEveryFrameForItsTimeThenGoesOut) {
    Enemy& e = grunt();
    frames(1);
    e.Burning(1, nullptr);
    EXPECT_TRUE(animator(e).getBool("burning"));
    // 1.1 s is 66 frames, a little over the 60 of the burn, so the health settles at 100 - 60 =
    // 40.
    seconds(1.1f);
    EXPECT_EQ(e.enemyEffect, Effect::NONE);
    EXPECT_EQ(e.currentHealth, 40) << "one a frame for the 60 frames of the burn";
    EXPECT_FALSE(animator(e).getBool("burning"));
    // A further second shows that nothing goes on burning once the effect is cleared.
    seconds(1);
    EXPECT_EQ(e.currentHealth, 40);
}

TEST_F(EnemyTest, EffectsReplaceEachOtherAndRespectTheirSwitches) {
    Enemy& e = grunt({0, 0}, {{"SmartEnemyGrounded.canBeBurn", false}});
    frames(1);
    // Zero damage a frame: just the change of effect matters here.
    e.Shoking(0, nullptr);
    ASSERT_TRUE(component<ShakingHelper>(&e.entity()).enabled());
    e.Freeze(nullptr);
    EXPECT_EQ(e.enemyEffect, Effect::FREEZE);
    EXPECT_FALSE(component<ShakingHelper>(&e.entity()).enabled()) << "the shock's shaking stops";
    // A new effect clears the running one before it looks at its own switch, so even a refused
    // burn ends the freeze.
    e.Burning(5, nullptr);
    EXPECT_EQ(e.enemyEffect, Effect::NONE) << "the freeze is cleared, and this one cannot burn";
}

TEST_F(EnemyTest, ALethalHitWhileBurningDiesOnceAndTheBurnRemovesTheBody) {
    Enemy& e = grunt();
    const rt::EntityRef ref = &e.entity();
    frames(1);
    e.Burning(1, nullptr);
    frames(10);
    // Ten frames of burning have left about 90 health, so 95 is lethal.
    e.TakeDamage(95, {0, 0}, nullptr, {});
    frames(5);
    EXPECT_TRUE(e.isDead);
    EXPECT_EQ(played("sounds/enemy_die"), 1);
    // The burn has run for 15 frames by now, so this second carries it past its end, and that end
    // removes the body.
    seconds(1);
    EXPECT_FALSE(ref) << "burnt to death: gone when the burn ends";
    EXPECT_EQ(played("sounds/enemy_die"), 1);
}

TEST_F(EnemyTest, ALethalHitOnAFallOutEnemySendsItUpThroughEverything) {
    Enemy& e = grunt({0, 0}, {{"SmartEnemyGrounded.dieBehavior", "FALLOUT"}});
    frames(1);
    e.TakeDamage(500, {0, 0}, nullptr, {});
    EXPECT_TRUE(e.isDead);
    EXPECT_EQ(e.enemyState, State::DEATH);
    // Read straight after the hit, before a frame can let gravity change it.
    EXPECT_FLOAT_EQ(e.velocity.y, 8);
    // With collision handling off the body passes through ground and ceiling.
    EXPECT_FALSE(component<Controller2D>(&e.entity()).HandlePhysic);
    e.TakeDamage(500, {0, 0}, nullptr, {});
    EXPECT_EQ(played("sounds/enemy_die"), 1) << "the dead take no more damage";
}

TEST_F(EnemyTest, PausedPlayHoldsEveryEnemyTimer) {
    Enemy& frozen = grunt({-3, 0});
    Enemy& spawning = grunt({3, 0}, {{"SmartEnemyGrounded.startBehavior", "BURROWUP"}, {"SmartEnemyGrounded.spawnDelay", 1}});
    frames(1);
    frozen.Freeze(nullptr);
    // Frames still run at a time scale of 0 but game time stands still, so ten seconds of them
    // must not use up the 4 s freeze or the 1 s spawn delay.
    world.time().timeScale = 0;
    seconds(10);
    EXPECT_EQ(frozen.enemyEffect, Effect::FREEZE);
    EXPECT_EQ(spawning.enemyState, State::SPAWNING);
    world.time().timeScale = 1;
    // Just over the full 4 s of the freeze: the pause has taken nothing off it.
    seconds(4.1f);
    EXPECT_EQ(frozen.enemyEffect, Effect::NONE);
    EXPECT_EQ(spawning.enemyState, State::WALK);
}

struct EntranceCase {
    const char* behavior;
    State state;
    float verticalSpeed;
    bool parachuteShown;
};

class EnemyEntrances : public EnemyTest, public ::testing::WithParamInterface<EntranceCase> {};

TEST_P(EnemyEntrances, EachStartBehaviourEntersAsItSays) {
    const EntranceCase& c = GetParam();
    rt::Entity& parachute = world.create("Parachute");
    // Starts hidden, so finding it active later means that the entrance showed it.
    parachute.setActive(false);
    Enemy& e = grunt({0, 0}, {{"SmartEnemyGrounded.startBehavior", c.behavior}});
    e.parachuteObj = &parachute;
    // The grunt has already woken once while it was placed, without a parachute. Hiding the
    // parachute and clearing the velocity wipes what that left, so the checks see the effect of
    // the second awake alone.
    e.Parachute(false);
    e.velocity = {};
    e.awake();  // what a map object with these fields gets when it is created
    EXPECT_EQ(e.enemyState, c.state);
    EXPECT_FLOAT_EQ(e.velocity.y, c.verticalSpeed);
    EXPECT_EQ(parachute.activeSelf(), c.parachuteShown);
}

INSTANTIATE_TEST_SUITE_P(Table, EnemyEntrances,
                         ::testing::Values(EntranceCase{"NONE", State::WALK, 0, false},
                                           EntranceCase{"EATING", State::EATING, 0, false},
                                           EntranceCase{"BURROWUP", State::SPAWNING, 0, false},
                                           EntranceCase{"PARACHUTE", State::WALK, 0, true},
                                           EntranceCase{"JUMPUP", State::WALK, 10, false}),
                         [](const auto& test) { return std::string(test.param.behavior); });

TEST_F(EnemyTest, BurrowingUpEndsInAWalkAfterTheSpawnDelayWithItsSound) {
    Enemy& e = grunt({0, 0}, {{"SmartEnemyGrounded.startBehavior", "BURROWUP"}, {"SmartEnemyGrounded.spawnDelay", 0.5f}});
    frames(2);
    EXPECT_EQ(animator(e).currentStateName(), "Spawn");
    EXPECT_EQ(played("sounds/enemy_dig"), 1);
    // Two frames and 0.4 s make about 0.43 s, short of the 0.5 s delay; the next 0.2 s passes it.
    seconds(0.4f);
    EXPECT_EQ(e.enemyState, State::SPAWNING);
    seconds(0.2f);
    EXPECT_EQ(e.enemyState, State::WALK);
}

TEST_F(EnemyTest, EatingHoldsItsStateUntilPlayResumes) {
    Enemy& e = grunt({0, 0}, {{"SmartEnemyGrounded.startBehavior", "EATING"}});
    frames(1);
    session->State = GameState::Dead;
    // A respawn event outside Playing leaves the eater as it is; the same call once play has
    // resumed sets it walking.
    e.IOnRespawn();
    EXPECT_EQ(e.enemyState, State::EATING);
    session->State = GameState::Playing;
    e.IOnRespawn();
    EXPECT_EQ(e.enemyState, State::WALK);
}

TEST_F(EnemyTest, DetectionShowsTheWarningThenWalksAndARushEndsTheEnemy) {
    // A bare entity with a name and a position; it has no Player component, so there is nothing to
    // rush at.
    rt::Entity& character = world.create("Character");
    character.setPosition(rt::Vec2{-4, 0});
    Enemy& e = grunt({0, 0}, {{"SmartEnemyGrounded.detectPlayerAct", "RushIntoPlayer"}});
    const rt::EntityRef ref = &e.entity();
    rt::Entity& warning = there(e.entity().findChild("Warning"));
    frames(1);
    EXPECT_FALSE(warning.activeSelf());

    e.DetectPlayer(0.5f);
    // The repeat must neither sound a second alert nor start the wait anew.
    e.DetectPlayer(0.5f);
    EXPECT_EQ(played("sounds/enemy_alert"), 1) << "already detected";
    EXPECT_EQ(e.enemyState, State::IDLE);
    EXPECT_TRUE(warning.activeSelf());
    // The warning lasts the 0.5 s given to DetectPlayer; the checks fall at 0.4 s and 0.6 s.
    seconds(0.4f);
    EXPECT_TRUE(warning.activeSelf());
    seconds(0.2f);
    EXPECT_FALSE(warning.activeSelf());
    // No character in this session: it walks on instead of rushing.
    EXPECT_EQ(e.enemyState, State::WALK);
    EXPECT_TRUE(ref);
}

TEST_F(EnemyTest, TheSessionsEventsStopAndRestartIt) {
    Enemy& idle = grunt({-3, 0});
    Enemy& eater = grunt({3, 0}, {{"SmartEnemyGrounded.playerDieBehavior", "EATING"}});
    frames(1);
    // Marks the enemy as having detected the character, so that the respawn below has something to
    // clear.
    idle.DetectPlayer(0);
    idle.IGameOver();
    eater.IGameOver();
    EXPECT_FALSE(idle.isPlaying);
    EXPECT_EQ(idle.enemyState, State::IDLE);
    // With EATING as its playerDieBehavior it keeps walking at game over, where the other one
    // stands idle.
    EXPECT_EQ(eater.enemyState, State::WALK);
    idle.IOnRespawn();
    EXPECT_TRUE(idle.isPlaying);
    EXPECT_FALSE(idle.isPlayerDetected);
    EXPECT_EQ(idle.enemyState, State::WALK);
}

TEST_F(EnemyTest, FacingFollowsTheTurnAboutTheVerticalAxis) {
    Enemy& e = grunt();
    EXPECT_TRUE(e.isFacingRight());
    e.entity().setEulerAngles({0, 180, 0});
    EXPECT_FALSE(e.isFacingRight());
    // Half a turn either way faces left and a full turn faces right again, so facing must not
    // depend on the sign or size of the angle.
    e.entity().setEulerAngles({0, -180, 0});
    EXPECT_FALSE(e.isFacingRight());
    e.entity().setEulerAngles({0, 360, 0});
    EXPECT_TRUE(e.isFacingRight());
}

TEST_F(EnemyTest, ARushTurnsToTheCharacterAndEndsTheEnemyWithItsBar) {
    character({-4, 0});
    Enemy& e = grunt({0, 0}, {{"SmartEnemyGrounded.detectPlayerAct", "RushIntoPlayer"}});
    const rt::EntityRef ref = &e.entity();
    frames(1);
    // A copy of the reference, since the enemy that holds the original is destroyed along with the
    // bar.
    const rt::EntityRef bar = e.healthBar;
    // No delay, so the rush begins by the next frame.
    e.DetectPlayer(0);
    frames(1);
    EXPECT_EQ(e.enemyState, State::RUSHINTOPLAYER);
    EXPECT_FALSE(e.isFacingRight()) << "turned round towards the character";
    EXPECT_LT(e.rushIntoPlayerDirection.x, 0);
    EXPECT_EQ(played("sounds/enemy_rush"), 1);
    // The rush lasts 2 s: the enemy is still there just before that and gone just after.
    seconds(1.9f);
    EXPECT_TRUE(ref);
    seconds(0.2f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(bar);
}

TEST_F(EnemyTest, AHealthBarAtZeroGoesForGood) {
    Enemy& e = grunt();
    frames(1);
    const rt::EntityRef bar = &healthBarOf(e);
    // A value below zero is treated like an empty bar.
    component<HealthBarEnemyNew>(&healthBarOf(e)).UpdateValue(-0.5f);
    frames(1);
    EXPECT_FALSE(bar);
}

TEST_F(EnemyTest, AnEnemyTemplateWithAFieldOfTheWrongTypeIsALoadErrorNamingTheField) {
    // Parsing accepts the text value, so the template itself is made; the mismatch comes to light
    // when it is instantiated.
    const auto bad = rt::Template::fromJson(
        "Enemies/Broken", rt::Json::parse(R"({"template": "Enemies/Grunt", "set": {"SmartEnemyGrounded.health": "lots"}})"));
    const rt::InstantiateResult r = rt::instantiate(world, *bad);
    EXPECT_FALSE(r);
    // The error must name the derived template, not the Grunt it builds on, as well as the field,
    // so that the bad entry can be found.
    EXPECT_NE(r.error.find("Enemies/Broken"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("SmartEnemyGrounded.health"), std::string::npos) << r.error;
}

}  // namespace
