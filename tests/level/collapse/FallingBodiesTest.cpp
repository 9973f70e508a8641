// Things that fall: the crate that is knocked along and presses what it lands on, the boulder that
// lands with a thud and topples, and objects put back by their guard at the character's respawn.
#include <gtest/gtest.h>

#include "level/collapse/Bridge.h"
#include "level/collapse/FallingObj.h"
#include "level/collapse/SimpleGravityObject.h"
#include "level/collapse/SmartFallingStone.h"
#include "player/Controller2D.h"
#include "runtime/core/Entity.h"
#include "runtime/physics/Rigidbody2D.h"
#include "tests/level/collapse/CollapseFixture.h"
#include "world/switches/PressureSwitchEvent.h"

namespace {

// Lets the shipped crate and boulder fall, or drives the crate with a hit or a push, and checks
// where they come to rest and what they set off on the way. The crate's motion is read from its
// own velocity and its controller's collisions, the boulder's from its entity. The two come back
// differently at a respawn: the crate is a new object that has to be looked up again, while the
// boulder's entity stays the same and is moved back.
class FallingBodies : public CollapseFixture {
protected:
    SimpleGravityObject& crate(rt::Vec2 at) { return component<SimpleGravityObject>(&place("Level/PushCrate", at)); }
    // A bare entity without a collider: it gives the hit a direction but cannot stand in the
    // crate's way.
    rt::Entity& hitter(float x) {
        rt::Entity& e = world.create("Hitter");
        e.setPosition(rt::Vec2{x, 0.5f});
        return e;
    }
};

TEST_F(FallingBodies, AHitCrateFliesAwayFromTheHitterAndSlidesToAStop) {
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        // With side -1 the crate lies at x -5 and the hitter at -7, so the crate must go right;
        // side 1 mirrors this.
        SimpleGravityObject& c = crate({side * 5, 0});
        frames(2);
        const float x0 = c.entity().position().x;
        c.TakeDamage(10, {0, 0}, &hitter(x0 + side * 2), {});
        // Read straight after the call, before a step can let gravity or friction change the
        // velocity.
        EXPECT_EQ(c.velocity.x, -side * c.forceBeHit.x) << "away from the hitter, whatever the damage";
        EXPECT_EQ(c.velocity.y, c.forceBeHit.y);
        seconds(1);
        EXPECT_NEAR(c.velocity.x, 0, 0.01f);
        // The factor -side makes travel away from the hitter positive on both sides: a move of
        // -0.5 with side 1 counts as 0.5.
        const float slid = (c.entity().position().x - x0) * -side;
        EXPECT_GT(slid, 0.3f);
        EXPECT_NEAR(c.entity().position().y, 0, 0.02f) << "on the floor throughout";
        world.destroy(c.entity());
        frames(1);
    }
    EXPECT_EQ(played("sounds/crate_knock"), 2);
}

TEST_F(FallingBodies, ACratePushedOffALedgeLandsOnTheFloorWithoutSinking) {
    ground({0, 2.5f}, {2, 1});  // a ledge whose top is y 3, from x -1 to 1
    SimpleGravityObject& c = crate({0.5f, 3});
    frames(2);
    c.AddForce({20, 0});
    ASSERT_TRUE(stepUntil([&] { return c.entity().position().y < 2.9f; }, 2)) << "off the edge";
    // Ground contact alone could still be the ledge, so the height must also be below 0.5.
    ASSERT_TRUE(stepUntil([&] { return c.controller->collisions.below && c.entity().position().y < 0.5f; }, 2));
    // Watching 60 frames in a row catches a slow sink or a flickering ground contact that one
    // check after the landing could miss.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        ASSERT_NEAR(c.entity().position().y, 0, RaycastController::skinWidth) << "frame " << i;
        ASSERT_TRUE(c.controller->collisions.below);
    }
    EXPECT_GT(c.entity().position().x, 1.75f) << "it went over the edge, not through it";
}

TEST_F(FallingBodies, ACrateLandingOnABridgeSetsItOff) {
    rt::Entity& bridge = place("Level/FallingBridge", {0, 2});
    // There is no character here, so only the crate can set off the bridge.
    crate({0, 3});
    seconds(1);
    EXPECT_FALSE(solid(bridge));
    EXPECT_EQ(played("sounds/bridge_creak"), 1);
}

TEST_F(FallingBodies, ACrateOverAPlateSetIntoTheGroundPressesItWhateverLiesBesideIt) {
    // A floor whose top is y 1, with a gap one unit wide at x -1..0 that the plate fills flush.
    ground({-5, 0.5f}, {8, 1});
    ground({5, 0.5f}, {10, 1});
    rt::Entity& plate = place("Level/PressureSwitch", {-0.5f, 1});
    // The crate comes down 0.1 left of the plate's centre and is wide enough to rest on both
    // floors, so looking only under its sides would miss the plate.
    crate({-0.6f, 3});
    seconds(1);
    EXPECT_TRUE(plate.get<PressureSwitchEvent>()->state) << "floor under both of the crate's sides, the plate between";
}

TEST_F(FallingBodies, AGuardedCrateIsBackWhereItWasLaidAfterTheRespawn) {
    hero({8, 0});
    SimpleGravityObject& c = crate({0, 3});
    seconds(0.5f);
    ASSERT_NEAR(c.entity().position().y, 0, 0.02f) << "fell to the floor";
    c.AddForce({6, 0});
    seconds(1);
    respawn();
    // From here on c is not used: the crate that is live now is another object. Its height is not
    // compared at once, because it is already falling again.
    SimpleGravityObject& back = only<SimpleGravityObject>();
    EXPECT_NE(&back, &c);
    EXPECT_NEAR(back.entity().position().x, 0, 0.01f);
    EXPECT_EQ(back.velocity.x, 0);
    seconds(0.5f);
    EXPECT_NEAR(back.entity().position().y, 0, 0.02f) << "and it falls again as a crate does";
}

TEST_F(FallingBodies, ACrateStaysInTheAirWhilePaused) {
    SimpleGravityObject& c = crate({0, 3});
    frames(3);
    const float y = c.entity().position().y;
    pause(true);
    seconds(2);
    EXPECT_EQ(c.entity().position().y, y);
    pause(false);
    seconds(1);
    EXPECT_NEAR(c.entity().position().y, 0, 0.02f);
}

TEST_F(FallingBodies, ABoulderLandsOnceWithAThudAndTopples) {
    rt::Entity& e = place("Level/FallingBoulder", {0, 4});
    // Good only until the landing, after which the component is gone from the entity; that is why
    // the later check asks the entity again.
    auto* stone = e.get<SmartFallingStone>();
    ASSERT_NE(stone, nullptr);
    frames(1);
    EXPECT_FALSE(stone->isWorked);
    seconds(2);
    EXPECT_EQ(e.get<SmartFallingStone>(), nullptr) << "done with its landing";
    EXPECT_EQ(played("sounds/boulder_thud"), 1) << "one landing, however it rolls";
    EXPECT_GT(e.position().x, 0.2f) << "pushed over to the right";
}

TEST_F(FallingBodies, AFallenBoulderIsPutBackAtTheRespawn) {
    hero({8, 0});
    rt::Entity& e = place("Level/FallingBoulder", {0, 4});
    seconds(2);
    ASSERT_LT(e.position().y, 1);
    respawn();
    EXPECT_NEAR(e.position().x, 0, 0.05f);
    EXPECT_NEAR(e.position().y, 4, 0.05f) << "laid as a falling body, it falls anew from there";
    // The topple has turned the boulder, so its angle has to be put back along with its position.
    EXPECT_NEAR(e.eulerAngles().z, 0, 0.5f);
}

}  // namespace
