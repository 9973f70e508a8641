// Contact damage: touch damage with push-back and stomping, trigger damage to chosen layers, and
// instant-death zones.
#include <gtest/gtest.h>

#include "enemies/Enemy.h"
#include "level/GiveDamageToPlayer.h"
#include "level/GiveDamageToTarget.h"
#include "runtime/core/Entity.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "world/SpawnSystemHelper.h"
#include "tests/level/traps/TrapFixture.h"

namespace {

using ContactDamage = TrapFixture;

// The sideways push follows the side the character is on, and goes right when it is level with the
// spikes at x 0. The upright push opposes the motion: falling at -2 gives 5, while rising at 3 or
// standing still gives -5.
TEST_F(ContactDamage, TouchPushesTheCharacterAwayAndAgainstItsVerticalMotion) {
    // The push is the velocity the hit leaves; the character's own step decides what it makes of it.
    rt::Entity& spikes = place("Level/Spikes", {0, 0.25f});
    auto& damage = component<GiveDamageToPlayer>(&spikes);
    Player& p = hero({3, 0}, {{"Player.maxHealth", 1000}});
    struct Case { float x, vy; rt::Vec2 push; };
    for (const Case c : {Case{0.4f, 0, {8, -5}}, Case{-0.4f, 0, {-8, -5}}, Case{0, -2, {8, 5}}, Case{-0.4f, 3, {-8, -5}}}) {
        SCOPED_TRACE(testing::Message() << "at x " << c.x << ", vertical speed " << c.vy);
        p.entity().setPosition(rt::Vec2{c.x, 0});
        p.velocity = {0, c.vy, 0};
        // Clears the character's invulnerability, and the next line the hazard's own rate, so that
        // no case's hit is refused because of the one before.
        p.isBlinking = false;
        damage.nextDamage = -1;
        // Called by hand with no step after it, so the velocity is read before the character's own
        // movement changes it.
        damage.onTriggerStay(*p.entity().get<rt::Collider>());
        EXPECT_FLOAT_EQ(p.velocity.x, c.push.x);
        EXPECT_FLOAT_EQ(p.velocity.y, c.push.y);
    }
    // Four hits of 35 take 140, more than the usual 100 health, hence the raised maximum.
    EXPECT_EQ(p.Health, 1000 - 4 * 35);
}

TEST_F(ContactDamage, ACharacterStandingInSpikesIsHurtOncePerRate) {
    // Without push-back or invulnerability only the spikes' own rate spaces the hits.
    place("Level/Spikes", {0, 0.25f}, {{"GiveDamageToPlayer.pushPlayerBack", {0, 0}}, {"GiveDamageToPlayer.DamageToPlayer", 1}});
    Player& p = hero({0, 0}, {{"Player.rateGetDmg", 0}});
    seconds(0.25f);  // the first hit
    // At 1 damage a hit, the health lost from here on is the number of hits.
    const int before = p.Health;
    seconds(1);
    // One second at 0.2 s spacing has room for five hits; four is allowed because hits can fall
    // only on whole frames.
    EXPECT_GE(before - p.Health, 4);
    EXPECT_LE(before - p.Health, 5) << "0.2 s apart";
}

TEST_F(ContactDamage, AHazardThatGoesOnAHitLeavesItsEffect) {
    rt::Entity& spikes = place("Level/Spikes", {0, 0.25f},
                               {{"GiveDamageToPlayer.isDestroyWhenHitPlayer", true}, {"GiveDamageToPlayer.DestroyFx", "Weapons/HitSpark"}});
    // The spikes are destroyed during the test, so their end is watched through a reference that
    // turns false.
    const rt::EntityRef ref = spikes.ref();
    Player& p = hero({0.3f, 0});
    ASSERT_TRUE(stepUntil([&] { return !ref; }, 1)) << "gone after its hit";
    EXPECT_NE(world.findByName("HitSpark"), nullptr);
    EXPECT_EQ(p.Health, 100 - 35);
}

TEST_F(ContactDamage, AJumpOnAStompableHazardKillsItAndBouncesTheCharacter) {
    // With walk speed 0 the enemy stays under the falling character.
    Enemy& enemy = component<Enemy>(&place("Level/StompableGrunt", {0, 0}, {{"SmartEnemyGrounded.walkSpeed", 0}}));
    Player& p = hero({0, 2.5f});
    ASSERT_TRUE(stepUntil([&] { return enemy.isDead; }, 2)) << "never landed on its head";
    EXPECT_GT(p.velocity.y, 3) << "bounced up";
    // Time for the character to come down again where the dead enemy is.
    seconds(1);
    EXPECT_EQ(p.Health, 100) << "neither the stomp nor the dead hazard hurts the character";
}

TEST_F(ContactDamage, WalkingIntoAStompableHazardHurts) {
    // The enemy stands still, so the contact comes from the side with the character on the floor:
    // the hazard hurts and survives, unlike after a stomp.
    Enemy& enemy = component<Enemy>(&place("Level/StompableGrunt", {0, 0}, {{"SmartEnemyGrounded.walkSpeed", 0}}));
    Player& p = hero({0.7f, 0});
    EXPECT_TRUE(stepUntil([&] { return p.Health < 100; }, 1));
    EXPECT_EQ(p.Health, 80);
    EXPECT_FALSE(enemy.isDead);
}

TEST_F(ContactDamage, ASawHurtsOneTargetPerRateWhateverIsInside) {
    // Two walkers of its target layers inside at once share the saw's hits: one each half second.
    place("Level/Saw", {0, 0.45f});
    // Health far beyond what the saw can take in this time keeps both walkers alive and inside.
    const rt::Json tough = {{"SmartEnemyGrounded.walkSpeed", 0}, {"SmartEnemyGrounded.health", 10000}};
    Enemy& a = component<Enemy>(&place("Enemies/Grunt", {-0.2f, 0}, tough));
    Enemy& b = component<Enemy>(&place("Enemies/Grunt", {0.2f, 0}, tough));
    seconds(2.1f);
    // Both losses are added and divided by the 25 of one hit, so it does not matter which walker
    // took which hit.
    const int hits = (20000 - a.currentHealth - b.currentHealth) / 25;
    // One hit each half second gives about five in 2.1 s. If each walker were timed by itself
    // there would be about twice as many.
    EXPECT_GE(hits, 4);
    EXPECT_LE(hits, 5);
}

TEST_F(ContactDamage, ASawPushesTheCharacterItHurtsAndMarksWhereItCut) {
    rt::Entity& saw = place("Level/Saw", {0, 0.45f});
    std::string error;
    const rt::TemplateRef spark{rt::Template::find("Weapons/HitSpark", &error)};
    ASSERT_TRUE(spark) << error;
    // Puts one spark in the pool beforehand, so that the mark can be found there later under the
    // template's identity.
    pool->PreloadObject(spark, 1);
    Player& p = hero({3, 0}, {{"Player.HurtEffect", "Weapons/HitSpark"}});
    p.entity().setPosition(rt::Vec2{-0.3f, 0});
    // The character was moved without a step, so the physics has to take over the new position
    // before the overlap is worked out.
    world.system<rt::Physics>()->syncTransforms();
    component<GiveDamageToTarget>(&saw).onTriggerStay(*p.entity().get<rt::Collider>());
    EXPECT_EQ(p.Health, 75);
    EXPECT_FLOAT_EQ(p.velocity.x, -6) << "away from the saw";
    EXPECT_FLOAT_EQ(p.velocity.y, -4);
    const rt::Entity& mark = *pool->instantiatedObjects[SpawnSystemHelper::identity(*spark.tmpl)].at(0);
    // The saw is centred at x 0 and the character at -0.3, so the mark lies between the two, not
    // at either centre.
    EXPECT_NEAR(mark.position().x, -0.2f, 0.05f) << "where the blade and the character overlap";
    EXPECT_NEAR(mark.position().y, 0.45f, 0.05f);
}

TEST_F(ContactDamage, AFallToDamagerSparesWhatIsInsideWhileTheCharacterRises) {
    // Called by hand, away from everything, so that only the calls below reach the walker.
    rt::Entity& saw = place("Level/Saw", {-5, 0.45f}, {{"GiveDamageToTarget.deadDamageToPlayer", "FallTo"}});
    auto& damager = component<GiveDamageToTarget>(&saw);
    Enemy& enemy = grunt({0, 0}, {{"SmartEnemyGrounded.walkSpeed", 0}});
    Player& p = hero({5, 0});
    rt::Collider& body = *enemy.entity().get<rt::Collider>();
    // The damager goes by the character's vertical speed even though it is the walker that is
    // touched. Setting the speed just before each call, with no step between, keeps gravity out of
    // it.
    p.velocity.y = 2;
    damager.onTriggerStay(body);
    EXPECT_EQ(enemy.currentHealth, 100) << "the character rises";
    p.velocity.y = -2;
    damager.onTriggerStay(body);
    EXPECT_EQ(enemy.currentHealth, 75);
}

TEST_F(ContactDamage, ANonRepeatingDamagerIsSpentUntilEnabledAgain) {
    rt::Entity& saw = place("Level/Saw", {0, 0.45f}, {{"GiveDamageToTarget.repeatDamage", false}});
    Enemy& enemy = grunt({0, 0}, {{"SmartEnemyGrounded.walkSpeed", 0}});
    seconds(2);
    // Two seconds would hold about four hits at the saw's usual rate; only one of 25 has landed.
    EXPECT_EQ(enemy.currentHealth, 75);
    auto& damager = component<GiveDamageToTarget>(&saw);
    // Switching the component off and on makes it ready for one more hit.
    damager.setEnabled(false);
    damager.setEnabled(true);
    seconds(0.2f);
    EXPECT_EQ(enemy.currentHealth, 50);
}

// The two options of a zone and whether an enemy inside is expected to be put away: either option
// alone is enough.
struct KillZoneCase {
    bool killEnemies, killAnything, enemyPutAway;
};
class KillZone : public TrapFixture, public testing::WithParamInterface<KillZoneCase> {};

TEST_P(KillZone, PutsAwayWhatItMayAndEndsTheCharactersRunThroughTheSession) {
    // Even a zone that puts away anything lets the character die rather than vanish mid-level.
    const KillZoneCase c = GetParam();
    place("Level/KillZone", {0, 0.5f}, {{"KillPlayerOnTouch.killEnemies", c.killEnemies}, {"KillPlayerOnTouch.killAnything", c.killAnything}});
    Enemy& enemy = grunt({0, 0}, {{"SmartEnemyGrounded.walkSpeed", 0}});
    // The character starts outside the zone, so the enemy's fate is settled and checked while the
    // run is still on.
    Player& p = hero({3, 0});
    frames(2);
    EXPECT_EQ(!enemy.entity().activeSelf(), c.enemyPutAway);
    p.entity().setPosition(rt::Vec2{0, 0});
    frames(2);
    EXPECT_TRUE(p.isDead);
    // Dead but still active: a zone that puts away anything would otherwise have switched the
    // character off like the enemy.
    EXPECT_TRUE(p.entity().activeSelf());
    EXPECT_NE(session->State, GameState::Playing);
}

INSTANTIATE_TEST_SUITE_P(Options, KillZone,
                         testing::Values(KillZoneCase{false, false, false}, KillZoneCase{true, false, true},
                                         KillZoneCase{false, true, true}));

}  // namespace
