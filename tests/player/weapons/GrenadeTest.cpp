/*
 * Sets off grenades by hand, through Init, by landing and out of a pool, then reads the hits that
 * the DamageProbe targets recorded. A grenade is either placed bare and armed by the test, or
 * built from a JSON template when it needs a body and a collider to fall and bounce. Time moves
 * only through frames and seconds, so a check that follows a call directly tests what happened
 * inside that call. The last test throws from a PlayerGrenade hand and follows its stock.
 */
#include "player/weapons/Grenade.h"
#include "player/weapons/PlayerGrenade.h"
#include "runtime/data/Instantiate.h"
#include "runtime/physics/CircleCollider2D.h"
#include "runtime/physics/Rigidbody2D.h"
#include "tests/player/weapons/WeaponTest.h"

namespace {

class GrenadeTest : public WeaponTest {
protected:
    const rt::Template& grenadeTemplate() {
        return makeTemplate("Grenade", R"({"name": "Grenade", "layer": "Projectile", "behaviours": [
            {"type": "Rigidbody2D", "mass": 1},
            {"type": "CircleCollider2D", "radius": 0.15},
            {"type": "Grenade", "collisionLayer": ["Enemies"], "radius": 3}]})");
    }
    // Skips the template, so the grenade has no body or collider and stays where it is put. The
    // caller sets the mask itself, before anything that explodes.
    Grenade& placed(rt::Vec2 at) {
        rt::Entity& e = world.create("Grenade");
        e.setPosition(at);
        return e.add<Grenade>();
    }
};

// With a radius of 3 from the origin, the edge target at 2.9 is caught while the one centred at 4
// stays clear even at its near side.
TEST_F(GrenadeTest, BlastHitsEachColliderInTheRadiusOnce) {
    DamageProbe& inside = enemy({1, 0}, {0.5f, 0.5f});
    DamageProbe& edge = enemy({0, 2.9f}, {0.2f, 0.2f});
    DamageProbe& outside = enemy({4, 0}, {0.5f, 0.5f});
    // The probe sits on the parent, which carries this box and the circle added below. The child's
    // box makes three colliders in reach, yet two hits are expected.
    rt::Entity& twoBoxes = box("Twin", "Enemies", {-1, 0}, {0.4f, 0.4f});
    rt::Entity& second = world.create("TwinPart", &twoBoxes);
    second.setLocalPosition({0, 1, 0});
    second.add<rt::BoxCollider2D>().size = {0.4f, 0.4f};
    DamageProbe& twin = twoBoxes.add<DamageProbe>();
    // A second collider on the twin's own entity: each collider is one blow.
    twoBoxes.add<rt::CircleCollider2D>().radius = 0.2f;
    // Well inside the blast, but on a layer that the grenade's mask leaves out.
    box("Crate", "Ground", {0.5f, 0.5f}, {0.5f, 0.5f}).add<DamageProbe>();
    frames(1);

    Grenade& g = placed({0, 0});
    g.collisionLayer = rt::Layers::mask({"Enemies"});
    g.radius = 3;
    g.makeDamage = 70;
    g.DoExplosion();
    g.DoExplosion();  // a second call after the blast does nothing
    EXPECT_EQ(inside.hits, 1);
    EXPECT_EQ(inside.total, 70);
    EXPECT_EQ(inside.lastInstigator, &g.entity());
    EXPECT_EQ(edge.hits, 1);
    EXPECT_EQ(outside.hits, 0);
    EXPECT_EQ(twin.hits, 2);
    // This grenade came from no pool, so it is destroyed, and the lookup by name waits a frame for
    // it to be gone.
    frames(1);
    EXPECT_EQ(world.findByName("Grenade"), nullptr);
}

// No frame runs between Init and the checks, so the blast has to happen within the call. The mask
// is set first because Init would otherwise explode without it.
TEST_F(GrenadeTest, InitWithBlowImmediatelyExplodesInsideTheCall) {
    DamageProbe& target = enemy({0.5f, 0}, {0.5f, 0.5f});
    frames(1);
    Grenade& g = placed({0, 0});
    g.collisionLayer = rt::Layers::mask({"Enemies"});
    g.Init(25, 1, true, false, -1);
    EXPECT_EQ(target.hits, 1);
    EXPECT_EQ(target.total, 25);
}

// The ground's top is at y 0, so the grenade falls almost 2 units before it lights. The fuse is
// timed from the first frame that shows isBlowingUp and must last 0.7 s, give or take two frames.
// The loop's 180 frames are 3 s, enough for fall and fuse together.
TEST_F(GrenadeTest, LandingLightsTheFuseAndItBlowsUpAfterTheDelayEvenWhileBouncing) {
    wall({0, -0.5f}, {20, 1});
    DamageProbe& target = enemy({2, 0.5f}, {0.3f, 0.3f});
    rt::Entity* e = rt::instantiateOrLog(world, grenadeTemplate(), nullptr, rt::Vec3{0, 2, 0});
    ASSERT_NE(e, nullptr);
    auto* armed = e->get<Grenade>();
    ASSERT_NE(armed, nullptr);
    Grenade& g = *armed;
    g.Init(50, 3, false, false, -1);
    float litAt = -1;
    for (int i = 0; i < 180 && world.findByName("Grenade"); ++i) {
        frames(1);
        // The frame just run may have destroyed the grenade, and g refers into it, so the lookup
        // by name has to come before isBlowingUp is read.
        if (litAt < 0 && world.findByName("Grenade") && g.isBlowingUp) litAt = world.time().time;
    }
    ASSERT_GT(litAt, 0) << "the grenade never touched the ground";
    EXPECT_EQ(world.findByName("Grenade"), nullptr);
    EXPECT_EQ(target.hits, 1);
    EXPECT_NEAR(world.time().time - litAt, 0.7f, 2 * kFrame);
}

TEST_F(GrenadeTest, APooledGrenadeComesBackFromItsBlastAsANewOne) {
    wall({0, -0.5f}, {20, 1});
    DamageProbe& target = enemy({2, 0.5f}, {0.3f, 0.3f});
    frames(1);
    const rt::TemplateRef grenade{&grenadeTemplate()};
    pool->PreloadObject(grenade, 1);  // one copy: every throw takes it

    // Blown up in mid-air, turned, flying and spinning.
    rt::Entity* first = Grenade::Spawn(world, grenade, {0, 2, 0});
    ASSERT_NE(first, nullptr);
    first->get<Grenade>()->Init(50, 3, false, false, -1);
    // Turn, velocity and spin are all made non-zero so that the checks after the second spawn can
    // tell a reset from values that never changed.
    first->setEulerAngles({0, 0, 45});
    auto* body = first->get<rt::Rigidbody2D>();
    body->setVelocity({2, 4});
    body->setAngularVelocity(300);
    frames(1);
    first->get<Grenade>()->DoExplosion();
    EXPECT_EQ(target.hits, 1);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(first->destroyed()) << "a pooled grenade goes back to its pool";
    frames(1);

    // Thrown again: the same copy, unturned, at rest and unlit; it lands, lights and blows up.
    rt::Entity* again = Grenade::Spawn(world, grenade, {0, 2, 0});
    // The pool holds one copy, so the second throw must return the same entity. That also keeps
    // the earlier body pointer valid for the checks below.
    ASSERT_EQ(again, first);
    Grenade& g = *again->get<Grenade>();
    g.Init(50, 3, false, false, -1);
    EXPECT_FALSE(g.isBlowingUp);
    EXPECT_EQ(again->eulerAngles().z, 0);
    EXPECT_EQ(body->velocity(), (rt::Vec2{0, 0}));
    EXPECT_EQ(body->angularVelocity(), 0);
    // Waits on activeSelf instead of a lookup by name, because a pooled grenade is switched off
    // and not destroyed.
    for (int i = 0; i < 180 && again->activeSelf(); ++i) frames(1);
    EXPECT_FALSE(again->activeSelf());
    EXPECT_EQ(target.hits, 2);
}

// The last Init argument is the height, here 4. Starting at 5, the grenade is still above it after
// one frame; after the fall of 1.8 it is near 3.2 and the collider is on.
TEST_F(GrenadeTest, ColliderStaysOffUntilTheGrenadeFallsBelowTheGivenHeight) {
    rt::Entity* e = rt::instantiateOrLog(world, grenadeTemplate(), nullptr, rt::Vec3{0, 5, 0});
    ASSERT_NE(e, nullptr);
    auto* armed = e->get<Grenade>();
    auto* collider = e->get<rt::CircleCollider2D>();
    ASSERT_TRUE(armed && collider);
    armed->Init(50, 3, false, false, 4);
    frames(1);
    EXPECT_FALSE(collider->enabled());
    seconds(0.6f);  // a fall of about 1.8 units
    EXPECT_TRUE(collider->enabled());
}

TEST_F(GrenadeTest, ThrowFliesForwardAndUpWithSpinAndUsesTheStock) {
    rt::Entity& thrower = world.create("Thrower");
    thrower.setLocalScale({-1, 1, 1});  // facing left
    PlayerGrenade& hand = thrower.add<PlayerGrenade>();
    hand.grenade = {&grenadeTemplate()};
    hand.maxGrenade = 2;
    frames(1);
    // The stock is filled from maxGrenade by the end of the first frame, which is why maxGrenade
    // is set before it.
    ASSERT_EQ(hand.grenadeRemaining, 2);
    hand.ThrowGrenade();
    frames(1);
    rt::Entity* thrown = world.findByName("Grenade");
    ASSERT_NE(thrown, nullptr);
    auto* body = thrown->get<rt::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    const rt::Vec2 v = body->velocity();
    EXPECT_LT(v.x, 0);
    EXPECT_GT(v.y, 0);
    // The throw rises 3 for each 4 forward. The tolerance leaves room for the frame already flown.
    EXPECT_NEAR(v.y / -v.x, 0.75f, 0.1f);
    EXPECT_LT(body->angularVelocity(), 0);

    // One of two grenades is gone, so this call takes the last and the next is refused without
    // pushing the count below zero. Adding 5 then stops at maxGrenade.
    hand.ThrowGrenade();
    hand.ThrowGrenade();  // none left
    EXPECT_EQ(hand.grenadeRemaining, 0);
    hand.AddGrenade(5);
    EXPECT_EQ(hand.grenadeRemaining, 2);
}

}  // namespace
