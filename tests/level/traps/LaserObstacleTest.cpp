// Lasers as the shipped emitters make them: a straight beam to its end point and a beam that bounces
// off mirrors, drawn through its bounce points, hurting the character it touches.
#include <gtest/gtest.h>

#include "level/LaserObstacle.h"
#include "runtime/core/Entity.h"
#include "runtime/render/LineRenderer.h"
#include "tests/level/traps/TrapFixture.h"

namespace {

class Laser : public TrapFixture {
protected:
    rt::Entity& mirror(rt::Vec2 at, float degrees) {
        rt::Entity& m = place("Level/Mirror", at);
        m.setEulerAngles({0, 0, degrees});
        return m;
    }
    static rt::Vec2 point(const LaserObstacle& laser, int i) { return laser.lineRen->points[static_cast<size_t>(i)].xy(); }
    static bool shown(const LaserObstacle& laser, int i) { return laser.contactFXList[static_cast<size_t>(i)]->activeSelf(); }
};

TEST_F(Laser, AStraightBeamStopsAtTheCharacterAndHurtsItButPassesTriggers) {
    rt::Entity& emitter = place("Level/LaserEmitter", {0, 1});
    emitter.setEulerAngles({0, 0, -90});  // its muzzle looks right
    place("Level/Checkpoint", {2, 1});
    auto& laser = component<LaserObstacle>(&emitter);
    Player& p = hero({-5, 0});  // behind the emitter
    frames(1);
    ASSERT_EQ(laser.lineRen->positionCount(), 2);
    EXPECT_NEAR(point(laser, 0).x, 0.5f, 1e-4f);
    EXPECT_NEAR(point(laser, 1).x, 10, 1e-4f) << "through the checkpoint to its end point";
    EXPECT_NEAR(laser.contactFXList[0]->position().x, 10, 1e-4f);

    p.entity().setPosition(rt::Vec2{4, 0});
    frames(1);
    EXPECT_NEAR(point(laser, 1).x, 4 - 0.35f, 0.02f) << "at the character's side";
    EXPECT_TRUE(p.isDead) << "100 damage";
    frames(30);
    EXPECT_EQ(played("sounds/laser_burn"), 1) << "only the hit that landed sounds";
}

TEST_F(Laser, AReflectingBeamBouncesOffMirrorsForAtMostItsSegments) {
    // Up from the emitter, right off the first mirror, down off the second, then up off the floor:
    // the third segment is the last one.
    auto& laser = component<LaserObstacle>(&place("Level/ReflectLaser", {0, 0}));
    mirror({0, 5}, 45);
    mirror({6, 5}, -45);
    Player& p = hero({6, 0}, {{"Player.maxHealth", 1000}});
    frames(1);
    ASSERT_EQ(laser.lineRen->positionCount(), 4);
    EXPECT_NEAR(point(laser, 1).x, 0, 0.05f);
    EXPECT_NEAR(point(laser, 2).y, point(laser, 1).y, 0.05f) << "level from one mirror to the other";
    EXPECT_NEAR(point(laser, 2).x, 6, 0.2f);
    EXPECT_NEAR(point(laser, 3).x, 6, 0.2f);
    EXPECT_NEAR(point(laser, 3).y, 1.4f, 0.05f) << "on the character's head";
    EXPECT_LT(p.Health, 1000);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(shown(laser, i)) << "spark " << i;
}

TEST_F(Laser, ABeamEndingInFreeSpaceEndsThereWithoutItsSpark) {
    auto& laser = component<LaserObstacle>(&place("Level/ReflectLaser", {0, 0}));
    mirror({0, 5}, 45);
    frames(1);
    ASSERT_EQ(laser.lineRen->positionCount(), 3);
    const float first = point(laser, 1).y - 0.5f;
    EXPECT_NEAR(point(laser, 2).x, 0.1f + (30 - first), 0.05f) << "what was left of its length, to the right";
    EXPECT_TRUE(shown(laser, 0));
    EXPECT_FALSE(shown(laser, 1)) << "nothing met";
    EXPECT_FALSE(shown(laser, 2)) << "no segment";

    mirror({6, 5}, -45);
    frames(1);
    EXPECT_TRUE(shown(laser, 1)) << "back where the beam meets something again";
}

}  // namespace
