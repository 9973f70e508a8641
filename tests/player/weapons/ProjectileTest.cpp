/*
 * Launches pooled bullets at walls, targets and each other, and checks where they stop, what they
 * hurt and in what state they come back for reuse. A bullet's end shows as an inactive entity,
 * because it returns to its pool instead of being destroyed. Most scenes are lanes along x with
 * distances chosen so that the outcome follows from speed times time at 60 frames a second. The
 * later tests cover homing, the blast of a powered bullet, a ring burst and a crate that drops a
 * pickup.
 */
#include <cmath>

#include "player/weapons/BulletCarrierControl.h"
#include "player/weapons/BulletLauncher.h"
#include "player/weapons/SimpleProjectile.h"
#include "player/weapons/SpreadBullet.h"
#include "tests/player/weapons/WeaponTest.h"

namespace {

class ProjectileTest : public WeaponTest {
protected:
    /// Fires one pooled bullet from `from` to the right.
    SimpleProjectile& fire(rt::TemplateRef t, rt::Vec2 from, float speed, rt::Entity* owner = nullptr,
                           rt::Vec2 direction = {1, 0}, bool homing = false) {
        rt::Entity* e = launchBullet(t, rt::Vec3(from, 0), {owner ? owner : &shooter, direction, false, homing, 10, speed});
        EXPECT_NE(e, nullptr);
        return *e->get<SimpleProjectile>();
    }
    // The owner of bullets fired without one. Its initialiser uses the base fixture's world, which
    // is constructed before this member.
    rt::Entity& shooter = world.create("Shooter");
};

// Fast bullets cover several wall widths per frame: the sweep must still stop them at the wall.
TEST_F(ProjectileTest, NeverPassesThroughAWallOrATargetInOneFrame) {
    // Per frame these speeds cover about 0.08, 0.5, 1 and 1.67 units, from well below a wall's
    // width to well beyond it. The slowest still reaches x 3 in 0.6 s, within the second each shot
    // is given.
    for (float speed : {5.f, 30.f, 60.f, 100.f}) {
        SCOPED_TRACE(speed);
        rt::TemplateRef t = bullet();
        rt::Entity& w = wall({3, 0});
        DamageProbe& behind = enemy({3.5f, 0});
        SimpleProjectile& b = fire(t, {0, 0}, speed);
        seconds(1);
        EXPECT_FALSE(b.entity().activeSelf());
        EXPECT_EQ(behind.hits, 0);
        // Wall and target are removed, and a frame is run, so the next shot has the lane to
        // itself.
        world.destroy(w);
        world.destroy(behind.entity());
        frames(1);

        DamageProbe& thin = enemy({3, 0});
        SimpleProjectile& b2 = fire(t, {0, 0}, speed);
        seconds(1);
        EXPECT_FALSE(b2.entity().activeSelf());
        EXPECT_EQ(thin.hits, 1);
        world.destroy(thin.entity());
        frames(1);
    }
}

TEST_F(ProjectileTest, HandlesTheNearerOfTwoCollidersInOneSweepAndStops) {
    rt::TemplateRef t = bullet();
    // 100 units/s covers 1.67 units a frame: both lie in the first sweep.
    DamageProbe& first = enemy({0.5f, 0});
    DamageProbe& second = enemy({1.0f, 0});
    fire(t, {0, 0}, 100);
    frames(2);
    EXPECT_EQ(first.hits, 1);
    EXPECT_EQ(second.hits, 0);

    // The same spacing with a wall in front, moved 10 units along so that the surviving target of
    // the first half is behind the muzzle.
    wall({10.5f, 0});
    DamageProbe& hidden = enemy({11.0f, 0});
    fire(t, {10, 0}, 100);
    frames(2);
    EXPECT_EQ(hidden.hits, 0);
}

// The pool of one hands out the same bullet each time, so a speed left from an earlier launch
// would show. A launch speed of 0 means the template's own speed, 10, and not the 30 of the launch
// before. Six frames at 10 units a second then cover 1 unit.
TEST_F(ProjectileTest, RelaunchWithoutSpeedGetsItsConfiguredSpeedBack) {
    rt::TemplateRef t = bullet(R"(["Ground"])", "", 1);
    SimpleProjectile& b = fire(t, {0, 0}, 20);
    EXPECT_FLOAT_EQ(b.Speed, 20);
    SimpleProjectile& again = fire(t, {0, 0}, 30);
    EXPECT_EQ(&again, &b);  // a pool of one
    EXPECT_FLOAT_EQ(b.Speed, 30);
    fire(t, {0, 0}, 0);
    EXPECT_FLOAT_EQ(b.Speed, 10);
    const rt::Vec2 start = b.entity().position().xy();
    frames(6);
    EXPECT_NEAR(b.entity().position().x - start.x, 1.0f, 1e-3f);
}

TEST_F(ProjectileTest, DiesAtTheEndOfItsLifetime) {
    rt::TemplateRef t = bullet(R"(["Ground"])", R"(, "timeToLive": 0.5)");
    // Nothing stands in the way, so only the lifetime can end this bullet: it is alive at 0.4 s
    // and gone by 0.6 s.
    SimpleProjectile& b = fire(t, {0, 0}, 1);
    seconds(0.4f);
    EXPECT_TRUE(b.entity().activeSelf());
    seconds(0.2f);
    EXPECT_FALSE(b.entity().activeSelf());
}

TEST_F(ProjectileTest, BulletsOfOneOwnerIgnoreEachOtherAndOpposingBulletsKillEachOther) {
    rt::TemplateRef t = bullet();
    SimpleProjectile& a = fire(t, {0, 0}, 5, &shooter, {1, 0});
    SimpleProjectile& b = fire(t, {4, 0}, 5, &shooter, {-1, 0});
    // The bullets start 4 units apart and close at 10 units a second, so they meet after 0.4 s and
    // have passed each other by now. The second pair repeats this in a lane 5 units higher, with
    // different owners.
    seconds(0.6f);
    EXPECT_TRUE(a.entity().activeSelf());
    EXPECT_TRUE(b.entity().activeSelf());

    rt::Entity& other = world.create("EnemyGun");
    SimpleProjectile& mine = fire(t, {0, 5}, 5, &shooter, {1, 0});
    SimpleProjectile& theirs = fire(t, {4, 5}, 5, &other, {-1, 0});
    seconds(0.6f);
    EXPECT_FALSE(mine.entity().activeSelf());
    EXPECT_FALSE(theirs.entity().activeSelf());
}

// Ground and ledges lie in every scan: the bullet must pass them over for something it can hurt.
TEST_F(ProjectileTest, HomingLocksOnlyOntoDamageableTargetsAndVanishesWithIt) {
    rt::TemplateRef t = bullet(R"(["Ground", "Enemies", "Platform"])");
    box("Ledge", "Platform", {2, 0}, {0.2f, 0.2f});
    wall({3, -0.5f}, {1, 0.2f});
    // Only ground and a ledge exist at this point, so the homing bullet has nothing to lock onto.
    // The target is added afterwards for a second bullet.
    SimpleProjectile& straight = fire(t, {0, 2}, 2, nullptr, {1, 0}, true);
    frames(2);
    EXPECT_FALSE(straight.isDetect) << "locked onto " << (straight.target ? straight.target->name() : "");

    DamageProbe& prey = enemy({4, 3}, {0.5f, 0.5f});
    SimpleProjectile& seeker = fire(t, {0, 2}, 2, nullptr, {1, 0}, true);
    frames(2);
    ASSERT_TRUE(seeker.isDetect);
    EXPECT_EQ(seeker.target.get(), &prey.entity());
    EXPECT_EQ(prey.hits, 0);
    // The bullet does not fly on without its target: it switches itself off within two frames.
    world.destroy(prey.entity());
    frames(2);
    EXPECT_FALSE(seeker.entity().activeSelf());
}

TEST_F(ProjectileTest, PoweredBulletExplodesWhereItDies) {
    const rt::Template& blast = makeTemplate("Blast", R"({"name": "Blast",
        "behaviours": [{"type": "Grenade", "collisionLayer": ["Enemies"], "radius": 1.5, "makeDamage": 40}]})");
    rt::TemplateRef t = bullet(R"(["Ground"])");
    // The bullet's mask holds only Ground, so it cannot hurt this enemy itself. The blast at the
    // wall can: from (4, 0) to (3, 1) is about 1.41, just under the radius of 1.5.
    DamageProbe& near = enemy({3, 1});
    wall({4, 0});
    rt::Entity* e = launchBullet(t, {0, 0, 0}, {&shooter, {1, 0}, true, false, 10, 20});
    ASSERT_NE(e, nullptr);
    auto* powered = e->get<SimpleProjectile>();
    ASSERT_NE(powered, nullptr);
    // Set after the launch but before the impact, which comes after about 0.2 s. The damage of 40
    // is the blast's, not the bullet's 10.
    powered->newBulletEffect = {&blast};
    seconds(0.5f);
    EXPECT_EQ(near.hits, 1);
    EXPECT_EQ(near.total, 40);
}

TEST_F(ProjectileTest, SpreadBurstLaunchesAnEvenRingAndGoesBackToThePool) {
    rt::TemplateRef t = bullet(R"(["Ground"])", "", 4);
    const rt::Template& burst = makeTemplate("Burst", R"({"name": "Burst", "active": false,
        "behaviours": [{"type": "SpreadBullet", "numberBullet": 4, "bulletSpeed": 3}]})");
    pool->PreloadObject({&burst}, 1);
    // Fetched while still inactive, because activation fires the burst and the projectile must be
    // set by then.
    rt::Entity* b = pool->GetNextObject({&burst}, false);
    ASSERT_NE(b, nullptr);
    auto* spread = b->get<SpreadBullet>();
    ASSERT_NE(spread, nullptr);
    spread->projectile = t;
    b->setActive(true);
    // The whole burst runs inside setActive: the ring is launched and the entity is already
    // switched off when the call returns.
    EXPECT_FALSE(b->activeSelf());
    std::vector<SimpleProjectile*> shots;
    world.findObjectsOfType(shots);
    ASSERT_EQ(shots.size(), 4u);
    for (size_t i = 0; i < shots.size(); ++i) {
        // Four bullets share the full circle, so they leave at 0, 90, 180 and 270 degrees. Each
        // has the burst entity as its owner, not whoever fetched it.
        const float radians = 1.5707963f * static_cast<float>(i);
        EXPECT_NEAR(shots[i]->Direction.x, std::cos(radians), 1e-4f);
        EXPECT_NEAR(shots[i]->Direction.y, std::sin(radians), 1e-4f);
        EXPECT_EQ(shots[i]->Owner.get(), b);
    }
}

}  // namespace

namespace {

class CrateTest : public WeaponTest {};

// At speed 1 the crate drifts from x 3 to 3.5 in half a second. Two bullets side by side then
// reach it together, and the crate must still drop one pickup and not one per hit.
TEST_F(CrateTest, ShotCrateDriftsThenBurstsIntoOnePickup) {
    const rt::Template& ammo = makeTemplate("Ammo", R"({"name": "Ammo"})");
    rt::Entity& crate = box("Crate", "Enemies", {3, 0}, {0.5f, 0.5f});
    BulletCarrierControl& carrier = crate.add<BulletCarrierControl>();
    carrier.speed = 1;
    carrier.dropBullet = {{&ammo}};
    seconds(0.5f);
    EXPECT_NEAR(crate.position().x, 3.5f, 0.02f);
    rt::Entity& gunner = world.create("Gunner");
    rt::TemplateRef t = bullet(R"(["Enemies"])");
    launchBullet(t, {0, 0, 0}, {&gunner, {1, 0}, false, false, 10, 50});
    launchBullet(t, {0, 0.1f, 0}, {&gunner, {1, 0}, false, false, 10, 50});
    seconds(0.5f);
    EXPECT_EQ(world.findByName("Crate"), nullptr);
    std::vector<rt::Entity*> drops;
    world.forEachEntity([&](rt::Entity& e) {
        if (e.name() == "Ammo") drops.push_back(&e);
    });
    EXPECT_EQ(drops.size(), 1u);
}

}  // namespace
