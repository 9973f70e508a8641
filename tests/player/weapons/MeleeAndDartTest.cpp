/*
 * Checks sword swings and thrown darts through the calls that trigger them, without any input. The
 * melee tests call the hit check directly and read the probes or the bullet it struck. The dart
 * tests set the stock in GlobalValue and watch whether Fire accepts the throw, with the darts
 * themselves appearing a frame later.
 */
#include <vector>

#include "player/weapons/BulletLauncher.h"
#include "player/weapons/MeleeAttack.h"
#include "player/weapons/RangeAttack.h"
#include "player/weapons/SimpleProjectile.h"
#include "session/DefaultValue.h"
#include "tests/player/weapons/WeaponTest.h"

namespace {

class MeleeTest : public WeaponTest {
protected:
    // Makes a new swordsman at the origin on each call, so no combo or hit state passes between
    // swings. The mask includes enemy projectiles because a swing can also turn bullets.
    MeleeAttack& sword(bool multi) {
        MeleeAttack& m = world.create("Swordsman").add<MeleeAttack>();
        m.CollisionMask = rt::Layers::mask({"Enemies", "EnemyProjectile"});
        m.areaSize = 1;
        m.damageToGive = 20;
        m.multiDamage = multi;
        m.playEarthQuakeOnHit = false;
        return m;
    }
};

TEST_F(MeleeTest, HitsTheFirstTargetOrAllOfThemInRange) {
    DamageProbe& a = enemy({0.5f, 0}, {0.3f, 0.3f});
    DamageProbe& b = enemy({-0.5f, 0}, {0.3f, 0.3f});
    DamageProbe& far = enemy({3, 0}, {0.3f, 0.3f});
    frames(1);
    sword(false).Check4Hit();
    // Either target may be found first, so only the sum is fixed: one hit here, then two more from
    // the multi-damage sword.
    EXPECT_EQ(a.hits + b.hits, 1);
    sword(true).Check4Hit();
    EXPECT_EQ(a.hits + b.hits, 3);
    EXPECT_EQ(far.hits, 0);
}

TEST_F(MeleeTest, ASwingTurnsAnEnemyBulletRoundAgainstEnemies) {
    rt::TemplateRef t = bullet(R"(["Player"])");
    rt::Entity& enemyGun = world.create("EnemyGun");
    rt::Entity* shotEntity = launchBullet(t, {2, 0, 0}, {&enemyGun, {-1, 0}, false, false, 10, 3});
    ASSERT_NE(shotEntity, nullptr);
    shotEntity->setLayer(rt::Layers::index("EnemyProjectile"));
    SimpleProjectile& shot = *shotEntity->get<SimpleProjectile>();
    // At 3 units a second the bullet covers 1.2 units, from x 2 to about 0.8, inside the sword's
    // reach of 1.
    seconds(0.4f);  // it comes within reach
    MeleeAttack& m = sword(false);
    m.Check4Hit();
    // The swing negates the speed and leaves the direction pointing left, so the product now moves
    // the bullet right.
    EXPECT_FLOAT_EQ(shot.Speed, -3);
    EXPECT_TRUE(shot.LayerCollision.contains(rt::Layers::index("Enemies")));
    const float x = shot.entity().position().x;
    frames(10);
    EXPECT_GT(shot.entity().position().x, x);  // flying back
}

TEST_F(MeleeTest, CombosStopAtTheLongestAndEndResetsThem) {
    MeleeAttack& m = sword(false);
    m.Attack();
    m.Attack();
    m.Attack();
    EXPECT_EQ(m.currentCombo, 2);
    EXPECT_FLOAT_EQ(m.timer, 1.0f);
    m.ComboEnd();
    EXPECT_EQ(m.currentCombo, 0);
}

class DartTest : public WeaponTest {
protected:
    RangeAttack& thrower() {
        RangeAttack& r = world.create("Thrower").add<RangeAttack>();
        // Both kinds of dart use one template and one pool; isPower tells them apart.
        r.Projectile = bullet(R"(["Ground"])", "", 10);
        r.ProjectilePower = r.Projectile;
        r.fireRate = 0.5f;
        return r;
    }
};

TEST_F(DartTest, NoDartsLeftRefusesUnlessTheGuiIsHidden) {
    RangeAttack& r = thrower();
    frames(1);
    GlobalValue::Bullets(0);
    // A refused throw does not start the fire rate, since the next call succeeds with no time in
    // between. Hiding the GUI lifts the stock check but not the rate.
    EXPECT_FALSE(r.Fire(false));
    session->hideGUI = true;
    EXPECT_TRUE(r.Fire(false));
    EXPECT_FALSE(r.Fire(false));  // within the fire rate
}

TEST_F(DartTest, PoweredThrowFansFiveDartsAndSpendsOnePoweredDart) {
    RangeAttack& r = thrower();
    frames(1);
    GlobalValue::powerBullet(1);
    ASSERT_TRUE(r.Fire(true));
    EXPECT_EQ(GlobalValue::powerBullet(), 0);
    frames(1);  // the darts leave after the throw's delay
    std::vector<SimpleProjectile*> darts;
    world.findObjectsOfType(darts);
    ASSERT_EQ(darts.size(), 5u);
    // The fan is spread by steps of 0.1 in the direction's y, not by angle, with the straight dart
    // first.
    const float ys[] = {0, 0.1f, -0.1f, 0.2f, -0.2f};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(darts[i]->Direction.y, ys[i], 1e-5f) << "dart " << i;
        EXPECT_TRUE(darts[i]->isPower);
    }
    // Longer than the fire rate of 0.5 s, so the refusal that follows comes from the empty stock.
    seconds(0.6f);
    EXPECT_FALSE(r.Fire(true));  // no powered darts left
}

}  // namespace
