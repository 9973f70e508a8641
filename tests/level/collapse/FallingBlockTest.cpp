// The spiked block that drops when stood on or passed under, carries its riders down, breaks on the
// ground and comes back.
#include <gtest/gtest.h>

#include "level/collapse/StandFallingSpikedObject.h"
#include "player/Controller2D.h"
#include "runtime/core/Entity.h"
#include "tests/level/collapse/CollapseFixture.h"

namespace {

// Places the shipped spiked block beside the real character and steps the world until the block's
// flags change: isWorked once it is set off, isMoving while it drops. The shaking lies between the
// two, so tests that look at the drop wait for both in that order. The trigger is either where the
// character stands or a direct call of Work. Results are read from positions, the block's collider
// and the count of smash sounds.
class FallingBlock : public CollapseFixture {
protected:
    StandFallingSpikedObject& block(rt::Vec2 at) {
        return component<StandFallingSpikedObject>(&place("Level/FallingSpikedBlock", at));
    }
    /// Steps until the block is set off; true when it was within `limit` seconds.
    bool setsOff(StandFallingSpikedObject& b, float limit = 1) {
        return stepUntil([&] { return b.isWorked; }, limit);
    }
};

// The cases bracket the block's reach. With the feet at the origin, a block 0.8 aside and 4 up is
// set off, while one 1.5 aside at that height or 5.5 straight up is not.
TEST_F(FallingBlock, IsSetOffByALandingOrFromBelowButNotFromBeside) {
    struct Case {
        const char* what;
        rt::Vec2 block, feet;
        bool setOff;
    } cases[] = {
        {"landed on", {0, 3}, {0, 3.8f}, true},
        {"passed under, within reach", {0.8f, 4}, {0, 0}, true},
        {"beside it at the same height", {0.9f, 0}, {0, 0}, false},
        {"under it, too far sideways", {1.5f, 4}, {0, 0}, false},
        {"under it, too far down", {0, 5.5f}, {0, 0}, false},
    };
    // The character waits at x 15, far from where the cases lay their blocks, so a new block is
    // not set off before its case puts the feet in place.
    Player& p = hero({15, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandFallingSpikedObject& b = block(c.block);
        p.entity().setPosition(c.feet);
        EXPECT_EQ(setsOff(b), c.setOff);
        world.destroy(b.entity());
        p.entity().setPosition(rt::Vec2{15, 0});
        frames(1);
    }
}

TEST_F(FallingBlock, CarriesItsRiderDownGroundedAndBreaksOnTheGround) {
    StandFallingSpikedObject& b = block({0, 3});
    Player& p = hero({0, 3.8f});
    ASSERT_TRUE(setsOff(b));
    ASSERT_TRUE(stepUntil([&] { return b.isMoving; }, 1)) << "after the shaking";
    // Measured once the drop has begun. The rider must then keep within 0.02 of this gap, so both
    // lagging behind the block and sinking into it fail.
    const float gap = p.entity().position().y - b.entity().position().y;
    int carried = 0;
    // The 120 frame limit ends the loop even if the block never lands.
    while (b.isMoving && carried < 120) {
        frames(1);
        ++carried;
        // The frame that ends the drop is not compared, since a broken block no longer carries its
        // rider.
        if (!b.isMoving) break;
        EXPECT_NEAR(p.entity().position().y - b.entity().position().y, gap, 0.02f) << "frame " << carried;
        EXPECT_TRUE(p.controller->collisions.below) << "frame " << carried;
    }
    EXPECT_GT(carried, 5) << "it dropped for a while";
    EXPECT_NEAR(b.entity().position().y, 1.2f, 0.2f) << "its probe, 1 under it, met the floor";
    EXPECT_FALSE(solid(b.entity())) << "broken";
    EXPECT_EQ(played("sounds/block_smash"), 1);
    // The block breaks near y 1.2 with the feet about 0.8 above it, so the rider still has some 2
    // units to fall.
    seconds(1);
    EXPECT_NEAR(p.entity().position().y, 0, 0.05f) << "the rider is on the floor";
}

TEST_F(FallingBlock, ABlockUnderAnotherIsNoGround) {
    StandFallingSpikedObject& upper = block({0, 4});
    StandFallingSpikedObject& lower = block({0, 2.9f});
    // No character is in this scene, so the upper block starts through Work and the lower one can
    // only be disturbed by the upper.
    upper.Work();
    seconds(2);
    EXPECT_FALSE(solid(upper.entity())) << "it fell past the other onto the floor";
    EXPECT_LT(upper.entity().position().y, 1.5f);
    EXPECT_TRUE(solid(lower.entity()));
    EXPECT_FALSE(lower.isWorked);
    EXPECT_EQ(played("sounds/block_smash"), 1);
}

TEST_F(FallingBlock, ABrokenBlockIsBackAtItsStartAfterTheRespawn) {
    // The broken block stays live while hidden: a deactivated one would never hear the respawn.
    StandFallingSpikedObject& b = block({0.5f, 4});
    Player& p = hero({0, 0});
    ASSERT_TRUE(setsOff(b));
    seconds(2);
    ASSERT_FALSE(solid(b.entity()));
    ASSERT_FALSE(b.entity().findChild("Spikes")->activeSelf()) << "its spikes went with it";
    // The checkpoint at x 8 keeps the revived character out of the block's reach; under the block
    // it would set it off again before the checks below.
    session->currentCheckpoint = {8, 0};
    respawn();
    EXPECT_EQ(at(b.entity()), (rt::Vec2{0.5f, 4}));
    EXPECT_TRUE(solid(b.entity()));
    EXPECT_TRUE(b.entity().findChild("Spikes")->activeSelf());
    EXPECT_FALSE(b.isWorked);
    p.entity().setPosition(rt::Vec2{0, 0});
    EXPECT_TRUE(setsOff(b)) << "and drops again";
}

TEST_F(FallingBlock, AfterTimeComesBackByItselfAndStandsStillWhilePaused) {
    rt::Entity& e = place("Level/FallingSpikedBlock", {0.5f, 4},
                          {{"StandFallingSpikedObject.respawnType", "AfterTime"}, {"StandFallingSpikedObject.delayRespawn", 2.5f}});
    auto& b = component<StandFallingSpikedObject>(&e);
    Player& p = hero({0, 0});
    ASSERT_TRUE(setsOff(b));
    ASSERT_TRUE(stepUntil([&] { return b.isMoving; }, 1));
    p.entity().setPosition(rt::Vec2{8, 0});  // out of its way: back, it must not drop again
    frames(3);
    const rt::Vec2 falling = at(e);
    pause(true);
    // Three paused seconds outlast the 2.5 second respawn delay, so a timer that ignored the time
    // scale would show here.
    seconds(3);
    EXPECT_EQ(at(e), falling) << "no drop while paused";
    EXPECT_TRUE(b.isWorked) << "nor does its timer run";
    pause(false);
    seconds(2.5f);
    EXPECT_EQ(at(e), (rt::Vec2{0.5f, 4}));
    EXPECT_TRUE(solid(e));
}

}  // namespace
