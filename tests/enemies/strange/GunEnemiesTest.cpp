#include "enemies/strange/EnemyTank.h"
#include "enemies/strange/Turret.h"
#include <vector>

#include "player/weapons/Projectile.h"
#include "runtime/anim/Animator.h"
#include "runtime/physics/Collider.h"
#include "tests/enemies/strange/StrangeFixture.h"

namespace {

constexpr const char* kTank = "Enemies/Tank";
constexpr const char* kTurret = "Enemies/Turret";

class GunEnemiesTest : public StrangeFixture {};

// The shipped tank ignores blows until it has seen the character; then it holds the camera while it
// drives and fires, and lets the camera go only when it is destroyed.
TEST_F(GunEnemiesTest, TheTankHoldsTheCameraUntilItIsDestroyed) {
    Player& hero = character({-30, 0});
    EnemyTank& tank = spawn<EnemyTank>(kTank, {8, 0});
    const rt::EntityRef body = &tank.entity();
    tank.TakeDamage(1000, {0, 0}, nullptr, {});
    EXPECT_EQ(tank.health, 200) << "unseen, it takes no damage";
    EXPECT_FALSE(camera->held);

    hero.entity().setPosition(rt::Vec2{0, 0});
    frames(1);
    EXPECT_TRUE(tank.isWorking);
    EXPECT_TRUE(camera->held);
    seconds(4);
    EXPECT_TRUE(tank.finishMoving);
    EXPECT_NEAR(tank.entity().position().x, 2, 0.1f) << "it drove its 6 units";
    EXPECT_GE(played("sounds/tank_cannon"), 3) << "and fires once there";
    tank.TakeDamage(150, {0, 0}, nullptr, {});
    EXPECT_TRUE(camera->held) << "a blow it survives keeps the camera held";
    EXPECT_EQ(played("sounds/metal_hit"), 1);

    tank.TakeDamage(100, {0, 0}, nullptr, {});
    tank.TakeDamage(100, {0, 0}, nullptr, {});  // a second blow in the same frame
    EXPECT_FALSE(camera->held);
    EXPECT_EQ(played("sounds/enemy_blow"), 1) << "destroyed once";
    frames(1);
    EXPECT_FALSE(body) << "and gone";
}

// It looks the way the character stands: a character on either side wakes it.
TEST_F(GunEnemiesTest, ATankSeesTheCharacterOnEitherSide) {
    character({0, 0});
    for (const float side : {-1.0f, 1.0f}) {
        EnemyTank& tank = spawn<EnemyTank>(kTank, {-6 * side, 0}, {{"EnemyTank.moveToLocalPointX", 0}});
        frames(1);
        EXPECT_TRUE(tank.isWorking) << "character on the " << (side < 0 ? "left" : "right");
        world.destroy(tank.entity());
    }
}

// A map is built before the level scene's pool: a turret made before the pool still gets its bullets.
TEST_F(GunEnemiesTest, ATurretMadeBeforeThePoolStillFires) {
    character({0, 0});
    SpawnSystemHelper::instance = nullptr;  // as while the level map is built
    spawn<Turret>(kTurret, {4, 0});
    SpawnSystemHelper::instance = pool;
    seconds(1);
    EXPECT_EQ(played("sounds/enemy_shot"), 3);
    std::vector<Projectile*> shots;
    world.findObjectsOfType(shots);
    EXPECT_FALSE(shots.empty()) << "bullets on their way";
}

struct TurretCase {
    const char* name;
    bool fixedCamera;
};

class TurretCamera : public GunEnemiesTest, public ::testing::WithParamInterface<TurretCase> {};

// A turret fires rounds of three 0.3 s apart, then waits 2.5 s (the shipped one); it holds the
// camera only when it is set to, and its wreck stays: collider off, shown destroyed, firing no more.
TEST_P(TurretCamera, ATurretFiresRoundsAndLeavesAWreck) {
    const bool fixed = GetParam().fixedCamera;
    character({0, 0});
    Turret& turret = spawn<Turret>(kTurret, {4, 0}, {{"Turret.fixedCamera", fixed}});
    frames(1);
    EXPECT_TRUE(turret.isWorking);
    EXPECT_EQ(camera->held, fixed);
    seconds(1.0f);
    EXPECT_EQ(played("sounds/enemy_shot"), 3) << "one round";
    seconds(2.0f);
    EXPECT_EQ(played("sounds/enemy_shot"), 3) << "the pause between rounds";
    seconds(0.5f);
    EXPECT_EQ(played("sounds/enemy_shot"), 4) << "the next round began";

    camera->held = true;  // as another enemy might hold it
    turret.TakeDamage(500, {0, 0}, nullptr, {});
    const rt::EntityRef wreck = &turret.entity();
    EXPECT_EQ(camera->held, !fixed) << "only a turret that held the camera lets it go";
    seconds(5);
    ASSERT_TRUE(wreck) << "the wreck stays";
    EXPECT_FALSE(turret.enabled());
    EXPECT_FALSE(component<rt::Collider>(&turret.entity()).enabled());
    EXPECT_TRUE(component<rt::Animator>(&turret.entity()).getBool("destroyed"));
    EXPECT_EQ(played("sounds/enemy_shot"), 4) << "and fires no more";
}

INSTANTIATE_TEST_SUITE_P(Camera, TurretCamera,
                         ::testing::Values(TurretCase{"free", false}, TurretCase{"held", true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
