#include <algorithm>
#include "enemies/strange/DetectMonsterFalling.h"
#include "enemies/strange/EnemySpider.h"
#include "enemies/strange/FireEvil.h"
#include "enemies/strange/FlameFire.h"
#include "enemies/strange/MonsterIV.h"
#include "runtime/physics/Rigidbody2D.h"
#include "tests/enemies/strange/StrangeFixture.h"

namespace {

class HazardEnemiesTest : public StrangeFixture {};

// A character standing in the shipped jet through whole bursts is burnt once a burst.
TEST_F(HazardEnemiesTest, AFlameJetBurnsOncePerBurst) {
    Player& hero = character({0, 0});
    hero.rateGetDmg = 0;  // no blinking to hide a second burn
    FlameFire& jet = spawn<FlameFire>("Enemies/FlameJet", {0, 0});
    const int full = hero.Health;
    seconds(jet.fireRate + 0.5f);
    EXPECT_EQ(hero.Health, full - jet.damageToPlayer) << "one burst";
    EXPECT_FALSE(jet.isFiring);
    seconds(jet.fireRate);
    EXPECT_EQ(hero.Health, full - 2 * jet.damageToPlayer) << "the next burst burns again";
}

// The hanging monster drops when the character walks into its trigger; any hit, however small,
// kills it, and two in one frame reward it once.
TEST_F(HazardEnemiesTest, AHangingMonsterDropsAsTheCharacterPassesAndDiesOfAnyHit) {
    Player& hero = character({-30, 0});
    rt::Entity& hanger = place("Enemies/Hanger", {0, 4});
    MonsterIV& monster = component<MonsterIV>(&hanger, "Monster");
    const rt::Rigidbody2D& body = component<rt::Rigidbody2D>(&hanger, "Monster");
    seconds(1);
    EXPECT_TRUE(body.isKinematic());
    hero.entity().setPosition(rt::Vec2{-2, 0});
    frames(2);
    EXPECT_FALSE(body.isKinematic()) << "let go";
    EXPECT_EQ(played("sounds/screech"), 1);
    float lowest = monster.entity().position().y;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        lowest = std::min(lowest, monster.entity().position().y);
    }
    EXPECT_LT(lowest, 1.5f - 0.2f) << "it dropped on its spring";

    const rt::EntityRef gone = &monster.entity();
    monster.TakeDamage(1, {0, 0}, nullptr, {});
    monster.TakeDamage(1, {0, 0}, nullptr, {});
    EXPECT_EQ(session->Point, monster.scoreRewarded) << "rewarded once";
    EXPECT_EQ(played("sounds/enemy_die"), 1);
    seconds(1.1f);
    EXPECT_FALSE(gone);
}

// A flame spirit hit is put back where it started and put away; it is destroyed when its time
// runs out all the same.
TEST_F(HazardEnemiesTest, AFlameSpiritHitIsPutAwayAndStillGoesInTime) {
    character({-30, 0});
    FireEvil& spirit = spawn<FireEvil>("Enemies/FireSpirit", {0, 2});
    const rt::EntityRef e = &spirit.entity();
    seconds(1);
    EXPECT_NEAR(spirit.entity().position().x, spirit.speed, 0.1f) << "it glides along its facing";
    spirit.TakeDamage(10, {0, 0}, nullptr, {});
    spirit.TakeDamage(10, {0, 0}, nullptr, {});
    EXPECT_FALSE(spirit.entity().activeSelf());
    EXPECT_FLOAT_EQ(spirit.entity().position().x, 0);
    EXPECT_EQ(played("sounds/enemy_hit"), 1) << "put away once";
    seconds(spirit.timeLive - 1 + 0.1f);
    EXPECT_FALSE(e);
}

// The shipped ambush keeps its two flame spirits away until the character walks into it; then they
// fly at the character and are gone 5 s later.
TEST_F(HazardEnemiesTest, AnAmbushLetsItsFlameSpiritsGoAsTheCharacterArrives) {
    Player& hero = character({-30, 0});
    rt::Entity& ambush = place("Enemies/FireSpiritAmbush", {0, 0});
    const rt::EntityRef spirit = ambush.findChild("Spirit");
    seconds(6);
    ASSERT_TRUE(spirit) << "still waiting";
    EXPECT_FALSE(spirit->activeSelf());
    hero.entity().setPosition(rt::Vec2{0, 0});
    frames(2);
    ASSERT_TRUE(spirit->activeSelf());
    EXPECT_EQ(played("sounds/wisp"), 2);
    const float x = spirit->position().x;
    seconds(1);
    EXPECT_LT(spirit->position().x, x - 2.5f) << "flying at the character";
    seconds(4.1f);
    EXPECT_FALSE(spirit);
}

// The shipped spider drops in 0.2 s, waits 1 s, climbs in 0.5 s and waits 0.5 s at the top.
TEST_F(HazardEnemiesTest, ASpiderDropsAndClimbsOnItsThread) {
    character({-30, 0});
    EnemySpider& spider = spawn<EnemySpider>("Enemies/Spider", {0, 5});
    const auto y = [&] { return spider.entity().position().y; };
    seconds(0.22f);
    EXPECT_FLOAT_EQ(y(), 2) << "at the bottom";
    seconds(0.95f);
    EXPECT_FLOAT_EQ(y(), 2) << "waiting";
    seconds(0.3f);
    EXPECT_GT(y(), 2.5f);
    EXPECT_LT(y(), 4.5f) << "climbing";
    seconds(0.3f);
    EXPECT_FLOAT_EQ(y(), 5) << "at the top";
    seconds(0.45f);
    EXPECT_LT(y(), 5) << "and down again";
}

// A watching spider waits until it sees the character, then keeps going after it has left; an
// automatic one disabled and enabled again waits at the top for good.
TEST_F(HazardEnemiesTest, ASpiderStartsOnSightOrFromTheStart) {
    Player& hero = character({-30, 0});
    EnemySpider& watcher = spawn<EnemySpider>("Enemies/Spider", {0, 5}, {{"EnemySpider.attackType", "DetectPlayer"}});
    EnemySpider& automatic = spawn<EnemySpider>("Enemies/Spider", {6, 5});
    seconds(1);
    EXPECT_FALSE(watcher.isMoving);
    hero.entity().setPosition(rt::Vec2{0, 0});
    frames(1);
    EXPECT_TRUE(watcher.isMoving);
    hero.entity().setPosition(rt::Vec2{-30, 0});
    seconds(3);
    EXPECT_TRUE(watcher.isMoving) << "for good";

    automatic.entity().setActive(false);
    automatic.entity().setActive(true);
    EXPECT_FLOAT_EQ(automatic.entity().position().y, 5);
    seconds(3);
    EXPECT_FALSE(automatic.isMoving);
    EXPECT_FLOAT_EQ(automatic.entity().position().y, 5);
}

}  // namespace
