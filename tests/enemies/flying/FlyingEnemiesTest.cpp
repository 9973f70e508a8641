// The shipped flying and swimming enemies beside the real character: the bat's box and its touch,
// the bird's dive, the helicopter's hold on the camera, the fish's leap, the fire ball and the cart.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "enemies/flying/BirdAI.h"
#include "enemies/flying/FireBallAI.h"
#include "enemies/flying/HelicopterController.h"
#include "enemies/flying/MonsterFish.h"
#include "enemies/flying/SimpleChasePlayer.h"
#include "enemies/flying/SimpleFlyingEnemy.h"
#include "player/camera/CameraFollow.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/Layers.h"
#include "tests/level/traps/TrapFixture.h"

namespace {

class FlyingEnemiesTest : public TrapFixture {
protected:
    rt::Vec2 at(const rt::Entity& e) const { return e.position().xy(); }
};

TEST_F(FlyingEnemiesTest, ABatKeepsToItsBox) {
    rt::Entity& bat = place("Enemies/Bat", {0, 4});
    hero({-15, 0});
    const auto& flyer = component<SimpleFlyingEnemy>(&bat);
    rt::Vec2 lo = at(bat), hi = at(bat);
    for (int i = 0; i < 60 * 12; ++i) {
        frames(1);
        lo = {std::min(lo.x, at(bat).x), std::min(lo.y, at(bat).y)};
        hi = {std::max(hi.x, at(bat).x), std::max(hi.y, at(bat).y)};
    }
    const float step = flyer.speedX / 60;  // it turns on the frame it passes a side
    EXPECT_NEAR(lo.x, -flyer.minX, step);
    EXPECT_NEAR(hi.x, flyer.maxX, step);
    EXPECT_GE(lo.y, 4 - flyer.minY - 0.01f);
    EXPECT_LE(hi.y, 4 + flyer.maxY + 0.01f);
    EXPECT_LT(lo.y, 3.6f) << "it bobs";
    EXPECT_GT(hi.y, 4.4f);
}

// A bat hovering on the character: a blow every rateDamage seconds while it plays and shows
// itself; none while it hides or once the game is over.
TEST_F(FlyingEnemiesTest, ABatHurtsWhatItTouchesAtItsRateUnlessHiddenOrOver) {
    const rt::Json still = {{"SimpleFlyingEnemy.speedX", 0}, {"SimpleFlyingEnemy.minY", 0}, {"SimpleFlyingEnemy.maxY", 0}};
    const auto& bat = component<SimpleFlyingEnemy>(&place("Enemies/Bat", {0, 0.7f}, still));
    Player& p = hero({0, 0}, {{"Player.rateGetDmg", 0.1}});
    seconds(3.05f);
    const int blows = (p.maxHealth - p.Health) / bat.makeDamage;
    EXPECT_EQ(blows, static_cast<int>(3 / bat.rateDamage) + 1);  // the first at once
    const int health = p.Health;
    for (int i = 0; i < 120; ++i) {
        p.entity().setLayer(rt::Layers::index("HidingZone"));  // the character takes its own layer back each frame
        frames(1);
    }
    EXPECT_EQ(p.Health, health) << "hidden";
    session->GameOver(true);
    const int dead = p.Health;
    seconds(2);
    EXPECT_EQ(p.Health, dead) << "after the game over";
}

TEST_F(FlyingEnemiesTest, ABirdPatrolsUntilItSeesTheCharacterThenDivesAtIt) {
    rt::Entity& bird = place("Enemies/Bird", {0, 5});
    Player& p = hero({12, 0});
    auto& ai = component<BirdAI>(&bird);
    seconds(1.5f);
    EXPECT_FALSE(ai.isChasing);
    EXPECT_LT(at(bird).x, -1) << "it flies its way";
    EXPECT_FLOAT_EQ(at(bird).y, 5);
    p.entity().setPosition({at(bird).x, 0, 0});  // under it, in its eyes
    ASSERT_TRUE(stepUntil([&] { return ai.isChasing; }, 0.5f));
    seconds(1.5f);
    const rt::Vec2 aim = at(p.entity()) + rt::Vec2{0, ai.offsetPlayerY};
    EXPECT_LT(rt::Vec2::distance(at(bird), aim), 0.1f) << "it sits on the character's head";
    EXPECT_LT(p.Health, p.maxHealth) << "the dive strikes";
}

// Not 0.35 s later as other patrollers: the lethal hit drops it in the same frame.
TEST_F(FlyingEnemiesTest, ALethalHitDropsABirdAtOnce) {
    rt::Entity& bird = place("Enemies/Bird", {0, 5});
    hero({12, 0});
    auto& ai = component<BirdAI>(&bird);
    ai.TakeDamage(10, {}, nullptr, {});
    EXPECT_FALSE(ai.isDead);
    ai.TakeDamage(10, {}, nullptr, {});
    EXPECT_TRUE(ai.isDead);
    EXPECT_FLOAT_EQ(ai.velocity.y, 7);
    EXPECT_EQ(played("sounds/wings"), 1);
    frames(40);
    EXPECT_LT(at(bird).y, 4) << "it falls";
}

class HelicopterTest : public FlyingEnemiesTest, public ::testing::WithParamInterface<bool> {};

// Held from the moment it finds the character below it; given back when it is shot down, and also
// when it goes any other way.
TEST_P(HelicopterTest, HoldsTheCameraWhileItFollowsAndGivesItBackWhenGone) {
    const bool shotDown = GetParam();
    place("Level/LevelCamera", {0, 7.5f});
    rt::Entity& heli = place("Enemies/Helicopter", {-3, 6});
    Player& p = hero({6, 0});
    frames(10);
    ASSERT_NE(CameraFollow::Instance, nullptr);
    EXPECT_FALSE(CameraFollow::Instance->pauseCamera);
    p.entity().setPosition({-3, 0, 0});
    frames(2);
    EXPECT_TRUE(CameraFollow::Instance->pauseCamera);
    p.entity().setPosition({1, 0, 0});
    seconds(1);
    EXPECT_GT(at(heli).x, -3) << "it follows";
    EXPECT_TRUE(CameraFollow::Instance->pauseCamera);
    if (shotDown) {
        component<HelicopterController>(&heli).TakeDamage(199, {}, nullptr, {});
        frames(1);
        EXPECT_TRUE(CameraFollow::Instance->pauseCamera) << "alive at 1 health";
        component<HelicopterController>(&heli).TakeDamage(1, {}, nullptr, {});
        EXPECT_EQ(played("sounds/heli_down"), 1);
    } else {
        world.destroy(heli);
    }
    frames(1);
    EXPECT_FALSE(CameraFollow::Instance->pauseCamera);
}

INSTANTIATE_TEST_SUITE_P(ShotDownOrRemoved, HelicopterTest, ::testing::Bool());

TEST_F(FlyingEnemiesTest, AHelicopterBombsTheCharacterItFollows) {
    place("Enemies/Helicopter", {0, 5});
    Player& p = hero({0, 0}, {{"Player.rateGetDmg", 0.1}});
    seconds(4);
    EXPECT_LT(p.Health, p.maxHealth);
    EXPECT_GE(played("sounds/explosion"), 2);
}

TEST_F(FlyingEnemiesTest, AFishLeapsOnlyOnceTheCharacterIsInItsDetector) {
    rt::Entity& fish = place("Enemies/LeapingFish", {0, -1});
    Player& p = hero({5, 0});
    seconds(2);
    EXPECT_FLOAT_EQ(at(fish).y, -1) << "the character beside its detector";
    p.entity().setPosition({1, 0, 0});
    frames(2);
    EXPECT_EQ(played("sounds/splash"), 0) << "it waits delayAttack first";
    seconds(0.4f);
    EXPECT_EQ(played("sounds/splash"), 1);
    float highest = at(fish).y;
    for (int i = 0; i < 60; ++i, frames(1)) highest = std::max(highest, at(fish).y);
    EXPECT_GT(highest, 2.5f);
}

struct LeapCase {
    rt::Vec2 direction;
    float turn;       // degrees
    rt::Vec2 leap;    // the way of the first rise
};

class FishLeapTest : public FlyingEnemiesTest, public ::testing::WithParamInterface<LeapCase> {};

// The turn is the unsigned angle from the left: a downward direction turns as its upward mirror.
TEST_P(FishLeapTest, TurnsItsHeadAlongTheAttackDirection) {
    const LeapCase c = GetParam();
    rt::Entity& fish = place("Enemies/LeapingFish", {0, 0}, {{"MonsterFish.Attackdirection", {c.direction.x, c.direction.y}}});
    hero({30, 0});
    auto& monster = component<MonsterFish>(&fish);
    EXPECT_NEAR(monster.rotation, c.turn, 0.01f);
    monster.Attack();
    seconds(0.5f);
    const rt::Vec2 moved = at(fish).normalized();
    EXPECT_NEAR(moved.x, c.leap.x, 0.2f);
    EXPECT_NEAR(moved.y, c.leap.y, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Directions, FishLeapTest,
                         ::testing::Values(LeapCase{{1, 1}, -135, {0.7f, 0.7f}}, LeapCase{{0, 1}, -90, {0, 1}},
                                           LeapCase{{0, -1}, -90, {0, 1}}, LeapCase{{-1, 1}, -45, {-0.7f, 0.7f}}));

TEST_F(FlyingEnemiesTest, AShotFishFallsOutWithItsCollidersOff) {
    rt::Entity& fish = place("Enemies/LeapingFish", {0, 0});
    hero({30, 0});
    component<MonsterFish>(&fish).TakeDamage(1, {}, nullptr, {});
    EXPECT_EQ(session->Point, 200);
    for (const auto& b : fish.behaviours()) {
        if (auto* c = b->as<rt::Collider>()) {
            EXPECT_FALSE(c->enabled());
        }
    }
    EXPECT_FALSE(fish.destroyed());
}

// Only the character's bullets put a fire ball out; a grenade's blast or a blow does nothing.
TEST_F(FlyingEnemiesTest, AFireBallFallsHeadFirstAndOnlyBulletsPutItOut) {
    rt::Entity& ball = there(place("Enemies/FireBall", {0, 0}).findChild("Ball"));
    hero({30, 0});
    auto& fire = component<FireBallAI>(&ball);
    ASSERT_TRUE(stepUntil([&] { return ball.localScale().y < 0; }, 3)) << "upside down on the way down";
    EXPECT_GT(at(ball).y, 0);
    ASSERT_TRUE(stepUntil([&] { return ball.localScale().y > 0; }, 3)) << "and upright again, rising";
    EXPECT_GT(at(ball).y, -0.01f) << "its path still holds it, upside down or not";
    rt::Entity& grenade = place("Weapons/Grenade", {20, 5});
    rt::Entity& sword = world.create("Sword");
    fire.TakeDamage(100, {}, &grenade, {});
    fire.TakeDamage(100, {}, &sword, {});
    fire.TakeDamage(100, {}, nullptr, {});
    frames(1);
    EXPECT_FALSE(ball.destroyed());
    fire.TakeDamage(10, {}, &place("Weapons/Bullet", {20, 8}), {});
    EXPECT_TRUE(ball.destroyed());
}

TEST_F(FlyingEnemiesTest, ACartDrivesToItsEndAndBackThenPutsItselfAway) {
    hero({-30, 0});
    rt::Entity& cart = place("Enemies/MotorCart", {0, 0});
    auto& chaser = component<SimpleChasePlayer>(&cart);
    EXPECT_EQ(played("sounds/chaser_horn"), 1);
    frames(30);
    EXPECT_FLOAT_EQ(chaser.EngineAudio->volume, 0.8f);
    float furthest = 0;
    ASSERT_TRUE(stepUntil([&] { furthest = std::max(furthest, at(cart).x); return !cart.activeSelf(); }, 10));
    EXPECT_NEAR(furthest, 24, 0.6f);
    EXPECT_NEAR(at(cart).x, 0, 0.6f);
    cart.setActive(true);
    frames(30);
    EXPECT_GT(at(cart).x, 2) << "switched on again, it sets out afresh";
}

}  // namespace
