// The shipped barrel, turning target and pendulum under hits.
#include <gtest/gtest.h>

#include <vector>

#include "level/rotating/RotateObjController.h"
#include "level/rotating/SmartDamageObject.h"
#include "level/rotating/SmartRotationObject.h"
#include "runtime/core/Entity.h"
#include "runtime/render/LineRenderer.h"
#include "tests/world/PickupScene.h"

namespace {

// Hits the shipped barrel, turning target and pendulum by calling TakeDamage on their components,
// with no bullet involved, and steps the world to see what follows. The character is the
// instigator unless another is given, and for the pendulum its side decides which way the swing
// starts. Outcomes are read from angles, health and sound counts.
class ReactiveObjectsTest : public PickupScene {
protected:
    // The entity must carry a T. The damage arrives within the call, but its effects on motion
    // need steps afterwards.
    template <class T> void hit(rt::Entity& e, int damage, rt::Entity* instigator = nullptr) {
        e.get<T>()->TakeDamage(damage, {}, instigator ? instigator : &hero->entity(), {});
    }
    static float turn(const rt::Entity& e) { return e.eulerAngles().z; }
};

TEST_F(ReactiveObjectsTest, ABarrelBreaksOnTheHitThatTakesItsHealthToZeroNotBefore) {
    struct Case {
        const char* what;
        std::vector<int> hits;
        bool broken;
    };
    const Case cases[] = {
        {"49 of 50", {49}, false},
        {"exactly 50", {30, 20}, true},
        {"past zero", {40, 40}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sound counts would otherwise add up from one case to the next.
        device->clearRecords();
        rt::Entity& barrel = make("Level/Barrel", {3, 0});
        // Turns false once the barrel is destroyed. The plain reference may not be used after
        // that, so the clean-up below asks this one first.
        const rt::EntityRef alive = &barrel;
        frames(1);
        for (int damage : c.hits) {
            hit<SmartDamageObject>(barrel, damage);
            frames(1);
        }
        EXPECT_EQ(!alive, c.broken);
        EXPECT_EQ(played()["sounds/barrel_break"], c.broken ? 1 : 0);
        // The breaking hit plays the break sound in place of the hit sound: 30 then 20 gives one
        // of each, a single 49 only a hit.
        EXPECT_EQ(played()["sounds/barrel_hit"], static_cast<int>(c.hits.size()) - (c.broken ? 1 : 0));
        if (alive) world.destroy(barrel);
        frames(1);
    }
}

TEST_F(ReactiveObjectsTest, ABarrelThatCannotBeHitOrIsSwitchedOffTakesNothing) {
    rt::Entity& barrel = make("Level/Barrel", {3, 0});
    frames(1);
    auto& breakable = *barrel.get<SmartDamageObject>();
    breakable.canBeHit = false;
    hit<SmartDamageObject>(barrel, 100);
    // Made hittable again, so the second refusal can come only from the component being switched
    // off. Either hit of 100 would break a barrel with 50 health.
    breakable.canBeHit = true;
    breakable.setEnabled(false);
    hit<SmartDamageObject>(barrel, 100);
    EXPECT_FLOAT_EQ(breakable.currentHealth, 50);
    EXPECT_FALSE(breakable.isDead);
}

TEST_F(ReactiveObjectsTest, ATargetTurnsOneStepPerHitAndIgnoresHitsWhileTurning) {
    rt::Entity& target = make("Level/TurnTarget", {3, 2});
    frames(1);
    hit<RotateObjController>(target, 10);
    frames(2);
    hit<RotateObjController>(target, 10);  // mid-turn: ignored
    // Had the hit in mid-turn counted, the target would end up somewhere other than one step of 45
    // degrees.
    seconds(0.2f);
    EXPECT_NEAR(turn(target), 45, 0.01f);
    EXPECT_FALSE(target.get<RotateObjController>()->isRotating);
    hit<RotateObjController>(target, 10);
    seconds(0.2f);
    EXPECT_NEAR(turn(target), 90, 0.01f) << "the next hit after the turn starts a new step";
}

TEST_F(ReactiveObjectsTest, APendulumSwingsAwayFromTheFirstHitBetweenItsAnglesAndLaterHitsOnlySound) {
    rt::Entity& pendulum = make("Level/Pendulum", {3, 5});  // the hero stands to its left
    auto& swing = *pendulum.get<SmartRotationObject>();
    seconds(0.5f);
    EXPECT_FALSE(swing.isWorking) << "the shipped pendulum waits for a hit";
    hit<SmartRotationObject>(pendulum, 10);
    frames(1);
    EXPECT_GT(turn(pendulum), 0) << "hit from the left, it swings to the right (counter-clockwise)";
    // Both start at 0, so a pendulum that swung to one side only would leave the other bound at 0
    // and fail.
    float lowest = 0, highest = 0;
    for (int i = 0; i < 300; ++i) {
        // A hit in mid-swing must not disturb the motion: the extremes over all 300 frames still
        // have to match the angle on both sides.
        if (i == 100) hit<SmartRotationObject>(pendulum, 10);
        world.step(kFrame);
        const float z = turn(pendulum);
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    EXPECT_NEAR(highest, swing.angle, 0.5f);
    EXPECT_NEAR(lowest, -swing.angle, 0.5f);
    // One clang for the hit that started it and one for the hit at frame 100.
    EXPECT_EQ(played()["sounds/iron_clang"], 2);
    const rt::LineRenderer* chain = pendulum.get<rt::LineRenderer>();
    ASSERT_EQ(chain->positionCount(), 2);
    EXPECT_NEAR(chain->points[1].x, pendulum.findChild("Ball")->position().x, 1e-4f) << "the chain follows the ball";
}

}  // namespace
