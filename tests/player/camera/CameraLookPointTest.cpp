/*
 * Drives a camera look point through its whole show: the camera pans to a marker and back, the
 * character walks to another marker, a gate opens and control returns to the player. The fixture
 * wires the look point to markers, a closed gate and a substitute menu object in a camera rig's
 * world. Tests start the show by calling onTriggerEnter themselves, then step the world and watch
 * the camera, the limits and the character's frozen state. The remaining tests cover a second
 * entry, an entry in mid-air, a death before landing and a collider that is not the character's.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "player/camera/CameraLookPoint.h"
#include "runtime/core/TypeRegistry.h"
#include "tests/player/camera/CameraRig.h"

namespace {

/// Stands in for the in-level menus, which the look point reaches by their registered name.
class FakeMenus final : public rt::Behaviour {
public:
    bool controllerShown = true;
    void TurnController(bool show) { controllerShown = show; }
};

/// A look point showing x = 30, moving the limits to 20 .. 60, walking the character to x = 25 and
/// opening a gate.
class CameraLookPointTest : public ::testing::Test {
protected:
    CameraLookPointTest() : rig({0, 0}, wideLimits) {
        rt::Entity& e = rig.world.create("LookPoint");
        point = &e.add<CameraLookPoint>();
        point->targetCameraLook = &marker("Look", 30);
        point->limitMinPos = &marker("Min", 20);
        point->limitMaxPos = &marker("Max", 60);
        point->movePlayerToPointPos = &marker("Walk", 25);
        gate = &rig.world.create("Gate");
        // Starts closed, so finding it active later shows that the look point opened it.
        gate->setActive(false);
        point->theGate = gate;
        point->delayGate = 0.5f;
        // The registered name has to be the one the look point asks for, not the C++ class name;
        // the operation is likewise reached by its string.
        rt::TypeRegistry::global().add<FakeMenus>("MenuManager").operation("TurnController", &FakeMenus::TurnController);
        menus = &rig.world.create("Menus").add<FakeMenus>();
        // One frame runs before any entry, so the character has met the floor and can be frozen at
        // once.
        rig.step();
    }

    rt::Entity& marker(const char* name, float x) {
        rt::Entity& m = rig.world.create(name);
        m.setPosition(rt::Vec2{x, 7});
        return m;
    }

    // The pointers below refer to objects living in this rig's world, so they are valid only as
    // long as it is.
    CameraRig rig;
    CameraLookPoint* point = nullptr;
    rt::Entity* gate = nullptr;
    FakeMenus* menus = nullptr;
};

TEST_F(CameraLookPointTest, PansThereAndBackMovesTheLimitsAndGivesTheCameraBack) {
    // The character is standing, so the effects checked next must be in place when the call
    // returns, before any frame is stepped.
    point->onTriggerEnter(*rig.heroBox);
    EXPECT_TRUE(point->isWorked);
    EXPECT_FLOAT_EQ(rig.follow->_min.x, 20);
    EXPECT_FLOAT_EQ(rig.follow->_max.x, 60);
    EXPECT_FALSE(rig.follow->isFollowing);
    EXPECT_TRUE(rig.hero->isFrozen);
    EXPECT_FALSE(menus->controllerShown);
    const rt::Vec3 start = point->mainCameraStartPoint;

    // A second there (cameraMoveToSpeed 1), half a second back (2), 1 / 1.5 s of walking, then
    // half a second for the gate.
    float furthest = start.x;
    int frames = 0;
    // The show should take about 160 frames; the cap keeps one that never hands the camera back
    // from looping forever.
    while (!rig.follow->isFollowing && frames < 400) {
        rig.step();
        ++frames;
        furthest = std::max(furthest, rig.cameraX());
        EXPECT_FLOAT_EQ(rig.camera->entity().position().z, start.z) << "depth kept";
        // The character's x leaves 0 only once the walk begins. By then the camera must rest at 20
        // + 8.89 = 28.89, where the view's left edge touches the new limit.
        if (rig.heroX() != 0) {
            EXPECT_NEAR(rig.cameraX(), 20 + CameraRig::kHalfWidth, 1e-4f) << "back before the walk";
        }
    }
    // The 40 is 1 / 1.5 s of walking at 60 frames a second. Three frames of tolerance allow for
    // the changes between phases.
    EXPECT_NEAR(frames, 60 + 30 + 40 + 30, 3);
    EXPECT_NEAR(furthest, 30, 0.1f);
    EXPECT_LE(furthest, 30 + 1e-4f);
    EXPECT_NEAR(rig.heroX(), 25, 1e-4f);
    EXPECT_TRUE(gate->activeSelf());
    EXPECT_FALSE(rig.hero->isFrozen);
    EXPECT_TRUE(menus->controllerShown);
    // With the character at 25 the focus area alone would centre the view near 24.3, so the left
    // limit is what holds it at 28.89.
    rig.step();
    EXPECT_NEAR(rig.cameraX(), 20 + CameraRig::kHalfWidth, 1e-4f) << "following again, inside the new limits";
}

TEST_F(CameraLookPointTest, RunsOncePerLevel) {
    point->onTriggerEnter(*rig.heroBox);
    // Longer than the 160 or so frames of the show, so it is over before the second entry.
    rig.step(200);
    ASSERT_TRUE(rig.follow->isFollowing);
    // A marker value: a second run would set this back to 20.
    rig.follow->_min.x = -1000;

    point->onTriggerEnter(*rig.heroBox);
    EXPECT_TRUE(rig.follow->isFollowing);
    EXPECT_FALSE(rig.hero->isFrozen);
    EXPECT_FLOAT_EQ(rig.follow->_min.x, -1000);
}

TEST_F(CameraLookPointTest, ACharacterEnteringInTheAirLandsBeforeItIsFrozen) {
    rig.hero->velocity.y = 8;
    rig.step(5);
    ASSERT_FALSE(rig.hero->isGrounded());
    // The entry is recorded at once although the show itself waits for the landing.
    point->onTriggerEnter(*rig.heroBox);
    EXPECT_TRUE(point->isWorked);
    int airborne = 0;
    while (!rig.hero->isGrounded() && airborne < 120) {
        EXPECT_FALSE(rig.hero->isFrozen) << "frozen in the air, " << airborne << " frames after the entry";
        EXPECT_TRUE(rig.follow->isFollowing);
        rig.step();
        ++airborne;
    }
    // Makes sure the loop above really observed a wait, rather than a character that was already
    // down.
    EXPECT_GT(airborne, 10);
    // Landing and freezing may fall in successive frames, so one more is allowed.
    rig.step();
    EXPECT_TRUE(rig.hero->isFrozen) << "the show begins on the ground";
    EXPECT_FALSE(rig.follow->isFollowing);
    EXPECT_FLOAT_EQ(rig.follow->_min.x, 20);
}

TEST_F(CameraLookPointTest, ACharacterLostBeforeLandingMayComeBackForTheShow) {
    // The rig leaves the character out of play, so this test starts play itself before killing it.
    rig.hero->IPlay();
    rig.hero->velocity.y = 8;
    rig.step(5);
    point->onTriggerEnter(*rig.heroBox);
    rig.hero->Kill();
    rig.step(60);
    // The entry made in the air is taken back, which is what lets the later one count.
    EXPECT_FALSE(point->isWorked);
    EXPECT_FALSE(rig.hero->isFrozen);
    EXPECT_FLOAT_EQ(rig.follow->_min.x, -1000) << "the limits wait for the show";

    rig.hero->RespawnAt({0, 0});
    rig.step();
    point->onTriggerEnter(*rig.heroBox);
    EXPECT_TRUE(rig.hero->isFrozen);
}

TEST_F(CameraLookPointTest, OnlyTheCharacterStartsIt) {
    rt::Entity& crate = rig.world.create("Crate");
    // The crate has a box collider but no Player, so its entry must not use up the look point's
    // single run.
    point->onTriggerEnter(crate.add<rt::BoxCollider2D>());
    EXPECT_FALSE(point->isWorked);
    EXPECT_TRUE(rig.follow->isFollowing);
}

}  // namespace
