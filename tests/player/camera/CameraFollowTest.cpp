#include <gtest/gtest.h>

#include "runtime/core/Log.h"
#include "session/GameManager.h"
#include "tests/player/camera/CameraRig.h"

namespace {

// The character's box is 0.6 wide and the focus area 2: it has 0.7 of slack either side.
constexpr float kSlack = 0.7f;

TEST(CameraFollow, StillWhileTheCharacterWalksInsideTheFocusAreaThenDraggedAtItsSpeed) {
    CameraRig rig({0, 0}, wideLimits);
    rig.step();
    EXPECT_FLOAT_EQ(rig.cameraX(), 0);
    EXPECT_FLOAT_EQ(rig.camera->entity().position().z, -10);
    EXPECT_FLOAT_EQ(rig.camera->entity().position().y, 2) << "the height stays where the level put it";

    for (float x : {0.3f, -0.5f, kSlack}) {
        rig.moveHero(x);
        rig.step();
        EXPECT_FLOAT_EQ(rig.cameraX(), 0) << "character at " << x;
    }
    for (int i = 1; i <= 5; ++i) {
        rig.moveHero(kSlack + 0.1f * static_cast<float>(i));
        rig.step();
        EXPECT_NEAR(rig.cameraX(), 0.1f * static_cast<float>(i), 1e-5f);
    }
}

TEST(CameraFollow, AFocusAreaSmallerThanTheCharacterIsWidenedToItWithAWarning) {
    rt::LogCapture log;
    CameraRig rig({0, 0}, [](CameraFollow& f) {
        wideLimits(f);
        f.focusAreaSize = {0, 0};
    });
    for (int i = 0; i < 4; ++i) {
        rig.step();
        EXPECT_FLOAT_EQ(rig.cameraX(), 0) << "frame " << i;
    }
    EXPECT_TRUE(log.contains(rt::LogLevel::Warning, "focusAreaSize 0 x 0 is smaller than the character's box 0.6 x 1"));
}

TEST(CameraFollow, LookAheadLeadsTheWayOfTravelAndEasesWhenInputStops) {
    CameraRig rig({0, 0}, [](CameraFollow& f) {
        wideLimits(f);
        f.lookAheadDstX = 2;
        f.lookSmoothTimeX = 0.5f;
    });
    CameraFollow& f = *rig.follow;
    rig.hero->moveSpeed = 0;  // steered by hand, with the stick only telling which way
    rig.step();
    rig.moveHero(kSlack);  // touching the right side: nothing moves yet
    rig.step();
    EXPECT_FLOAT_EQ(f.targetLookAheadX, 0);

    // Pushing right with the input agreeing: the full look-ahead is the target.
    rig.stick(1);
    rig.moveHero(kSlack + 0.1f);
    rig.step();
    EXPECT_FLOAT_EQ(f.lookAheadDirX, 1);
    EXPECT_FLOAT_EQ(f.targetLookAheadX, 2);
    EXPECT_NEAR(f.currentLookAheadX, 0.0041220f, 1e-6f);
    EXPECT_NEAR(rig.cameraX(), 0.1f + 0.0041220f, 1e-5f);

    // Input released while the focus area still moves: the target eases a quarter of the way on.
    rig.stick(0);
    rig.moveHero(kSlack + 0.2f);
    rig.step();
    EXPECT_NEAR(f.targetLookAheadX, 0.5030915f, 1e-5f);
    EXPECT_NEAR(f.currentLookAheadX, 0.0129308f, 1e-5f);

    // Standing, facing the way the look-ahead points: it keeps easing.
    rig.step();
    EXPECT_NEAR(f.targetLookAheadX, 0.5096981f, 1e-5f);
    EXPECT_NEAR(f.currentLookAheadX, 0.0226894f, 1e-5f);

    // Facing away from it: the target holds.
    rig.hero->isFacingRight = false;
    const float held = f.targetLookAheadX;
    rig.step(3);
    EXPECT_FLOAT_EQ(f.targetLookAheadX, held);
}

TEST(CameraFollow, NeverShowsBeyondItsLimits) {
    CameraRig rig({0, 0}, [](CameraFollow& f) {
        f.limitLeft = -6;
        f.limitRight = 40;
        f.lookAheadDstX = 3;
        f.lookSmoothTimeX = 0.2f;
    });
    const auto inside = [&](const char* when) {
        EXPECT_GE(rig.viewLeft(), rig.follow->_min.x - 1e-4f) << when << ", character at " << rig.heroX();
        EXPECT_LE(rig.viewRight(), rig.follow->_max.x + 1e-4f) << when << ", character at " << rig.heroX();
    };
    rig.hero->moveSpeed = 0;
    rig.step();
    EXPECT_FLOAT_EQ(rig.cameraX(), -6 + CameraRig::kHalfWidth) << "held at the left limit";

    rig.stick(1);
    for (float x = 0; x < 60; x += 0.25f) {  // out past the right limit
        rig.moveHero(x);
        rig.step();
        inside("running right");
    }
    EXPECT_FLOAT_EQ(rig.cameraX(), 40 - CameraRig::kHalfWidth);

    rig.stick(-1);
    for (float x = 60; x > -20; x -= 0.25f) {
        rig.moveHero(x);
        rig.step();
        inside("running left");
    }
    EXPECT_FLOAT_EQ(rig.cameraX(), -6 + CameraRig::kHalfWidth);

    // Zooming back out at the right limit widens the view: it must be pushed back in as it grows.
    rig.moveHero(39);
    rig.step(120);
    rig.follow->ZoomIn(2.5f);
    rig.step(240);
    rig.follow->ZoomOut();
    for (int i = 0; i < 120; ++i) {
        rig.step();
        inside("zooming out");
    }

    // Re-centring after a pause slides towards the character but stops at the limit.
    rig.follow->setPauseCamera(true);
    rig.moveHero(-30);
    rig.step(10);
    rig.follow->setPauseCamera(false);
    rig.follow->MoveCameraToPlayerPos();
    for (int i = 0; i < 200; ++i) {
        rig.step();
        inside("re-centring");
    }
    EXPECT_FALSE(rig.follow->isMovingCameraToPlayer);
}

TEST(CameraFollow, AViewWiderThanItsLimitsKeepsToTheLeftOne) {
    CameraRig rig({5, 0}, [](CameraFollow& f) {
        f.limitLeft = 0;
        f.limitRight = 10;
    });
    rig.step();
    EXPECT_FLOAT_EQ(rig.viewLeft(), 0);
}

TEST(CameraFollow, IdleZoomsInAfterTheDelayAndAnyKeyZoomsOutThreeTimesFaster) {
    CameraRig rig({0, 0}, [](CameraFollow& f) {
        wideLimits(f);
        f.allowAutoZoomIn = true;
    });
    rig.step(170);
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 5) << "not idle for 3 s yet";
    EXPECT_FLOAT_EQ(rig.follow->minSize, 4);

    rig.step(15);  // past 3 s: the first zoom step goes a sixth of the way (10 per second)
    rig.step(60);
    EXPECT_NEAR(rig.camera->orthographicSize, 4, 1e-3f);

    rig.input->inject(rt::InputEvent::key(SDL_SCANCODE_A, true));
    rig.step();
    EXPECT_FLOAT_EQ(rig.follow->timeCounting, 0);
    EXPECT_NEAR(rig.camera->orthographicSize, 4.5f, 1e-3f) << "half the way back in one frame";
    rig.step(30);
    EXPECT_NEAR(rig.camera->orthographicSize, 5, 1e-3f);
    EXPECT_LT(rig.follow->timeCounting, 1e-6f) << "held keys keep it awake";
}

TEST(CameraFollow, IdleZoomStartsWithASixthOfTheWay) {
    CameraRig rig({0, 0}, [](CameraFollow& f) {
        wideLimits(f);
        f.allowAutoZoomIn = true;
        f.timeDelay = 0;
    });
    rig.step();
    EXPECT_NEAR(rig.camera->orthographicSize, 5 - 1.0f / 6.0f, 1e-5f);
}

TEST(CameraFollow, PauseFreezesThenRecentringSlidesBackWithoutJumping) {
    CameraRig rig({0, 0}, wideLimits);
    rig.step();
    rig.follow->setPauseCamera(true);
    rig.moveHero(10);
    rig.step(30);
    EXPECT_FLOAT_EQ(rig.cameraX(), 0);
    EXPECT_FLOAT_EQ(rig.follow->timeCounting, CameraRig::kFrame) << "idle counting stops while paused";

    rig.follow->setPauseCamera(false);
    rig.follow->MoveCameraToPlayerPos();
    rig.step();
    const float goal = 10 - kSlack;  // the focus area's centre after the push
    EXPECT_NEAR(rig.cameraX(), goal * 5 * CameraRig::kFrame, 1e-4f);
    EXPECT_TRUE(rig.follow->isMovingCameraToPlayer);
    rig.step(120);
    EXPECT_FALSE(rig.follow->isMovingCameraToPlayer);
    EXPECT_NEAR(rig.cameraX(), goal, 0.05f);
}

TEST(CameraFollow, CountsIdleTimeOnlyInPlayAndHeedsTheSessionsPause) {
    CameraRig rig({0, 0}, wideLimits);
    GameManager& session = rig.world.create("GameManager").add<GameManager>();
    rig.step(30);
    EXPECT_FLOAT_EQ(rig.follow->timeCounting, 0) << "the level has not started";
    session.StartGame();
    rig.step(30);
    EXPECT_NEAR(rig.follow->timeCounting, 0.5f, 1e-4f);

    session.PauseCamera(true);
    rig.moveHero(10);
    rig.step(5);
    EXPECT_FLOAT_EQ(rig.cameraX(), 0);
    session.PauseCamera(false);
    EXPECT_FALSE(rig.follow->pauseCamera);
    EXPECT_TRUE(rig.follow->isMovingCameraToPlayer);
    rig.step();
    EXPECT_GT(rig.cameraX(), 0);
    EXPECT_LT(rig.cameraX(), 1) << "slides rather than jumps";
}

}  // namespace
