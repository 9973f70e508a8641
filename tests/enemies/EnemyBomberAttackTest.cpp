// Mines and the walking bomb that lays one: the shipped Mine goes off when approached or shot, each
// mine once however mines set each other off; the shipped Bomber blinks a second by the character,
// then blows up with its body, once, even when it is killed while it blinks.
#include <algorithm>

#include "enemies/EnemyBomberAttack.h"
#include "enemies/SmartEnemyGrounded.h"
#include "level/Miner.h"
#include "player/weapons/SimpleProjectile.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Log.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

class MinerTest : public EnemyFixture {
protected:
    rt::EntityRef mine(rt::Vec2 at, const rt::Json& set = rt::Json::object()) { return place("Level/Mine", at, set).ref(); }
};

TEST_F(MinerTest, AMineGoesOffWhenTheCharacterComesNearAndHurtsItByTheFullDamage) {
    Player& p = character({-3, 0});
    const rt::EntityRef m = mine({0, 0});
    const int full = p.Health;
    seconds(0.5f);
    ASSERT_TRUE(m) << "the character is still far";
    p.entity().setPosition(rt::Vec2{-0.9f, 0});
    seconds(0.2f);
    EXPECT_FALSE(m);
    EXPECT_EQ(p.Health, full - 40);
    EXPECT_EQ(played("sounds/explosion"), 1);
}

// Two mines within each other's blast: the shot one sets off the other, whose blast reaches back.
// Each goes off once; a mine told to go off by itself takes no notice.
TEST_F(MinerTest, MinesSetEachOtherOffOnceAndAMineIgnoresItself) {
    character({-30, 0});
    const rt::EntityRef first = mine({0, 0}), second = mine({1.5f, 0});
    frames(1);
    auto& own = component<Miner>(first.get());
    own.TakeDamage(100, {0, 0}, first.get(), {});
    EXPECT_TRUE(first) << "its own entity does not set it off";
    frames(1);
    ASSERT_TRUE(first);
    component<SimpleProjectile>(&place("Weapons/Bullet", {-2, 0.25f})).Initialize(nullptr, {1, 0}, {}, false, false, 10, 0);
    seconds(0.5f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(played("sounds/explosion"), 2);
}

class EnemyBomberAttackTest : public EnemyFixture {
protected:
    SmartEnemyGrounded& bomber(rt::Vec2 at, const rt::Json& set = rt::Json::object()) {
        return component<SmartEnemyGrounded>(&place("Enemies/Bomber", at, set));
    }
    /// Steps until the bomber starts blinking; false when it never does within `s` seconds.
    bool untilBlinking(const EnemyBomberAttack& attack, float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame) && !attack.isBlowingUp; ++i) frames(1);
        return attack.isBlowingUp;
    }
};

TEST_F(EnemyBomberAttackTest, NearTheCharacterItBlinksASecondThenBlowsUpWithItsBody) {
    Player& p = character({4, 0});
    SmartEnemyGrounded& e = bomber({0, 0});
    const rt::EntityRef body = e.entity().ref();
    auto& attack = component<EnemyBomberAttack>(body.get());
    const int full = p.Health, blast = attack.damageMax;
    ASSERT_TRUE(untilBlinking(attack, 5)) << "it never came close enough";
    EXPECT_EQ(e.enemyState, Enemy::ENEMYSTATE::IDLE) << "it stops where it is";
    frames(1);
    EXPECT_TRUE(component<rt::Animator>(body.get()).isInState("Blinking"));
    const float x = e.entity().position().x;
    seconds(0.9f);
    ASSERT_TRUE(body);
    EXPECT_NEAR(e.entity().position().x, x, 1e-4f);
    EXPECT_EQ(p.Health, full) << "not yet";
    seconds(0.2f);
    EXPECT_FALSE(body);
    EXPECT_EQ(p.Health, full - blast);
    EXPECT_EQ(played("sounds/explosion"), 1);
}

TEST_F(EnemyBomberAttackTest, KilledWhileItBlinksItExplodesAtOnceAndOnlyOnce) {
    Player& p = character({4, 0});
    SmartEnemyGrounded& e = bomber({0, 0});
    const rt::EntityRef body = e.entity().ref();
    ASSERT_TRUE(untilBlinking(component<EnemyBomberAttack>(body.get()), 5));
    const int full = p.Health;
    e.TakeDamage(1000, {0, 0}, nullptr, {});
    EXPECT_EQ(played("sounds/explosion"), 1) << "at once";
    EXPECT_LT(p.Health, full);
    seconds(1.5f);
    EXPECT_FALSE(body);
    EXPECT_EQ(played("sounds/explosion"), 1) << "the end of the blinking does nothing more";
}

TEST_F(EnemyBomberAttackTest, WithoutABombItSaysSoAndNeverExplodes) {
    rt::LogCapture log;
    character({4, 0});
    SmartEnemyGrounded& e = bomber({0, 0}, {{"EnemyBomberAttack.enemyBomb", nullptr}});
    const rt::EntityRef body = e.entity().ref();
    seconds(5);
    const auto said = std::count_if(log.lines().begin(), log.lines().end(),
                                    [](const rt::LogLine& l) { return l.message.find("MUST PLACE THE EXPLOSION BOMB") != std::string::npos; });
    EXPECT_EQ(said, 1) << "once, not every frame its owner checks";
    EXPECT_TRUE(body);
    EXPECT_FALSE(component<EnemyBomberAttack>(body.get()).isBlowingUp);
    EXPECT_EQ(played("sounds/explosion"), 0);
}

}  // namespace
