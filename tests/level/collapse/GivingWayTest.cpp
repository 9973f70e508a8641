// Ground that gives way under the character: the bridge that falls, the ledge that cracks and comes
// back, and the phantom platforms that take turns.
#include <gtest/gtest.h>

#include <utility>

#include "level/collapse/Bridge.h"
#include "level/collapse/DestroyPlatform.h"
#include "level/collapse/ShowHidePlatformer.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/physics/Rigidbody2D.h"
#include "runtime/render/SpriteRenderer.h"
#include "tests/level/collapse/CollapseFixture.h"

namespace {

using GivingWay = CollapseFixture;

// The waits bracket the delay: at 0.4 s the bridge still holds, at 0.6 s its collider is off, and
// by 1.1 s it has dropped more than half a unit from y 2.
TEST_F(GivingWay, ABridgeStoodOnFallsOnceAfterItsDelay) {
    rt::Entity& e = place("Level/FallingBridge", {0, 2});
    Player& p = hero({0, 2.3f});
    seconds(0.4f);
    EXPECT_EQ(at(e), (rt::Vec2{0, 2})) << "still shaking";
    EXPECT_TRUE(p.controller->collisions.below);
    seconds(0.2f);
    EXPECT_FALSE(solid(e));
    seconds(0.5f);
    EXPECT_LT(e.position().y, 1.5f) << "falling";
    EXPECT_EQ(played("sounds/bridge_creak"), 1) << "stood on every frame, it went once";
}

TEST_F(GivingWay, AFallenBridgeIsBackAtEveryRespawn) {
    place("Level/FallingBridge", {0, 2});
    Player& p = hero({0, 2.3f});
    // The second round shows that the bridge put back can itself fall and be put back. It is
    // looked up anew each time, since a reference from before the respawn may be to the fallen
    // one.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        seconds(1.5f);
        ASSERT_FALSE(solid(only<Bridge>().entity())) << "fallen";
        respawn();
        Bridge& back = only<Bridge>();
        EXPECT_EQ(at(back.entity()), (rt::Vec2{0, 2}));
        EXPECT_TRUE(solid(back.entity()));
        // A body left dynamic would drop under gravity with nobody on it.
        EXPECT_TRUE(back.entity().get<rt::Rigidbody2D>()->isKinematic());
        EXPECT_FALSE(back.isWorking);
        p.entity().setPosition(rt::Vec2{0, 2.3f});  // onto it again
    }
}

TEST_F(GivingWay, ALedgeCracksVanishesOnTimeAndComesBack) {
    rt::Entity& e = place("Level/CrumblingLedge", {0, 2});
    const auto& ledge = component<DestroyPlatform>(&e);
    // A copy taken before anyone stands on the ledge, because cracking swaps the sprite.
    const rt::Sprite whole = e.get<rt::SpriteRenderer>()->sprite;
    hero({0, 2.3f});
    frames(10);
    EXPECT_EQ(e.get<rt::SpriteRenderer>()->sprite, ledge.crackedImage);
    EXPECT_EQ(played("sounds/ledge_crack"), 1);
    // At 60 frames a second the first 10 frames are about 0.17 s, so this reaches 0.97 s, just
    // short of the ledge's one second; the next 0.15 s goes past it.
    seconds(0.8f);
    EXPECT_TRUE(solid(e)) << "one second cracked";
    seconds(0.15f);
    EXPECT_FALSE(solid(e)) << "stood on all along, its time did not start again";
    EXPECT_FALSE(e.get<rt::SpriteRenderer>()->isActiveAndEnabled());
    seconds(3);
    EXPECT_TRUE(solid(e));
    EXPECT_EQ(e.get<rt::SpriteRenderer>()->sprite, whole);
    EXPECT_FALSE(ledge.isWorking);
}

TEST_F(GivingWay, AVanishedLedgeIsBackAtTheRespawn) {
    // A return time of 100 s lies far beyond the end of the test, so only the respawn can bring
    // the ledge back.
    rt::Entity& e = place("Level/CrumblingLedge", {0, 2},
                          {{"DestroyPlatform.goBackIn", 100}});
    hero({0, 2.3f});
    seconds(1.5f);
    ASSERT_FALSE(solid(e));
    respawn();
    const DestroyPlatform& back = only<DestroyPlatform>();
    EXPECT_EQ(at(back.entity()), (rt::Vec2{0, 2}));
    EXPECT_TRUE(solid(back.entity()));
    EXPECT_NE(back.entity().get<rt::SpriteRenderer>()->sprite, back.crackedImage);
}

TEST_F(GivingWay, ALedgeWithoutItsEffectSaysSo) {
    // The capture begins before the ledge is placed, so the error is caught whether it comes at
    // placing or on the first frame.
    rt::LogCapture log;
    place("Level/CrumblingLedge", {0, 2}, {{"DestroyPlatform.destroyFX", nullptr}});
    frames(1);
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "needs its destroyFX"));
}

TEST_F(GivingWay, PhantomPlatformsShowTheNewestAndThePreviousOne) {
    rt::Entity& row = place("Level/PhantomRow", {0, 2});
    // Gives indexes from 0 in ascending order, while the children are named from 1.
    const auto shown = [&] {
        std::vector<int> up;
        for (int i = 0; i < 4; ++i)
            if (row.findChild("Phantom " + std::to_string(i + 1))->activeSelf()) up.push_back(i);
        return up;
    };
    // Since indexes come out ascending, {0, 3} at the start and end means Phantom 1 is the newest
    // and Phantom 4 the one before it, as the row wraps round.
    const std::vector<int> pairs[] = {{0, 3}, {0, 1}, {1, 2}, {2, 3}, {0, 3}};
    // The half second puts each look in the middle of a turn, away from the moment of change.
    seconds(0.5f);
    for (const std::vector<int>& pair : pairs) {
        EXPECT_EQ(shown(), pair);
        seconds(1);
    }
    // By now 5.5 s have passed, so shifts at 0, 1, 2, 3, 4 and 5 s make six.
    EXPECT_EQ(played("sounds/phantom_shift"), 6);
}

TEST_F(GivingWay, NothingGivesWayWhilePaused) {
    rt::Entity& bridge = place("Level/FallingBridge", {0, 2});
    rt::Entity& ledge = place("Level/CrumblingLedge", {4, 2});
    rt::Entity& row = place("Level/PhantomRow", {-10, 2});
    hero({0, 2.3f});
    frames(2);
    // The character stands on the bridge, 4 units away, so the ledge is set off by hand. All three
    // pieces are under way before the pause.
    component<DestroyPlatform>(&ledge).StandOnEvent(nullptr);
    pause(true);
    seconds(5);
    EXPECT_TRUE(solid(bridge));
    EXPECT_EQ(at(bridge), (rt::Vec2{0, 2}));
    EXPECT_TRUE(solid(ledge));
    EXPECT_TRUE(row.findChild("Phantom 1")->activeSelf());
    EXPECT_FALSE(row.findChild("Phantom 2")->activeSelf());
    pause(false);
    // Long enough for the bridge's delay and for one turn of the row, from Phantoms 1 and 4 to 1
    // and 2.
    seconds(1.2f);
    EXPECT_FALSE(solid(bridge));
    EXPECT_FALSE(row.findChild("Phantom 4")->activeSelf()) << "the row moved on";
}

}  // namespace
