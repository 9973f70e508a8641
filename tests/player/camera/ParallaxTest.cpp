/*
 * Moves a camera by hand, steps the world and checks how scenery and camera behaviours respond.
 * Layers and followers work from the camera's position, the water and the menu zoom from elapsed
 * time. Where motion is measured from a starting point, a first step has to run before the camera
 * moves, so that the behaviour can record where it began.
 */
#include <gtest/gtest.h>

#include "player/camera/BackGroundController.h"
#include "player/camera/CameraAutoZoomInOutUI.h"
#include "player/camera/CameraController.h"
#include "player/camera/FollowObject.h"
#include "player/camera/FollowPlayerOffset.h"
#include "player/camera/ScrollingSpriteRenderer.h"
#include "player/camera/WaterScrollingEffect.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/render/Camera.h"

namespace {

/// A main camera at (0, 0, -10) that the tests move by hand.
class ParallaxTest : public ::testing::Test {
protected:
    ParallaxTest() : cameraEntity(world.create("Camera")) {
        // The tests never hand this camera to the scenery behaviours; the tag marks it as the main
        // one.
        cameraEntity.setTag("MainCamera");
        cameraEntity.setPosition(rt::Vec3{0, 0, -10});
        camera = &cameraEntity.add<rt::Camera>();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(1.0f / 60.0f);
    }
    ScrollingSpriteRenderer& layer(const char* name) { return world.create(name).add<ScrollingSpriteRenderer>(); }

    // Must stay declared before cameraEntity: members are initialised in declaration order, and
    // that reference is bound to an entity this world creates.
    rt::World world;
    rt::Entity& cameraEntity;
    rt::Camera* camera = nullptr;
};

TEST_F(ParallaxTest, BackgroundLayersScrollByTheirShareOfTheCameraMotionWrappedAtOne) {
    ScrollingSpriteRenderer& far = layer("Far");
    ScrollingSpriteRenderer& mid = layer("Mid");
    ScrollingSpriteRenderer& near = layer("Near");
    cameraEntity.setPosition(rt::Vec3{4, 0, -10});
    BackGroundController& bg = world.create("Background").add<BackGroundController>();
    bg.Background = &far.entity();
    bg.Midground = &mid.entity();
    bg.Forceground = &near.entity();
    bg.speedBG = 0.1f;
    bg.speedMG = 0.5f;
    bg.speedFG = -0.3f;
    // The first step records the camera's x of 4 as the origin, so scrolling is measured from
    // there and not from world zero.
    step();
    EXPECT_FLOAT_EQ(bg.startPosX, 4);

    cameraEntity.setPosition(rt::Vec3{6.5f, 3, -10});
    step();
    // The camera has moved 2.5 from its start. The shares are 0.1 x 2.5 = 0.25, 0.5 x 2.5 = 1.25
    // wrapped to 0.25, and -0.3 x 2.5 = -0.75, which keeps its sign instead of becoming 0.25.
    EXPECT_NEAR(far.textureOffsetX, 0.25f, 1e-5f);
    EXPECT_NEAR(mid.textureOffsetX, 0.25f, 1e-5f);
    EXPECT_NEAR(near.textureOffsetX, -0.75f, 1e-5f);
}

TEST_F(ParallaxTest, WaterFlowsWithGameTime) {
    ScrollingSpriteRenderer& water = layer("Water");
    WaterScrollingEffect& flow = water.entity().add<WaterScrollingEffect>();
    flow.speed = 0.75f;
    step(120);  // two seconds: 1.5 widths
    EXPECT_NEAR(water.textureOffsetX, 0.5f, 1e-4f);
}

TEST_F(ParallaxTest, FollowPlayerOffsetMovesByAPercentOfTheCameraMotion) {
    rt::Entity& hill = world.create("Hill");
    hill.setPosition(rt::Vec3{1, 2, 5});
    hill.add<FollowPlayerOffset>().speed = 50;
    step();
    cameraEntity.setPosition(rt::Vec3{10, -4, -10});
    step();
    // Half of the camera's motion (10, -4) is (5, -2), added to the hill's own start at (1, 2);
    // depth is left alone.
    EXPECT_NEAR(hill.position().x, 6, 1e-5f);
    EXPECT_NEAR(hill.position().y, 0, 1e-5f);
    EXPECT_FLOAT_EQ(hill.position().z, 5);
}

TEST_F(ParallaxTest, FollowObjectKeepsItsOffsetOnTheChosenAxes) {
    rt::Entity& sky = world.create("Sky");
    sky.setPosition(rt::Vec3{0, 9, 3});
    FollowObject& f = sky.add<FollowObject>();
    f.offset = {1, 2};
    f.followY = false;
    cameraEntity.setPosition(rt::Vec3{5, 5, -10});
    step();
    // x is the camera's 5 plus the offset 1, while y stays at 9 because that axis is switched off.
    EXPECT_EQ(sky.position(), rt::Vec3(6, 9, 3));

    rt::Entity& bird = world.create("Bird");
    bird.setPosition(rt::Vec2{-3, 1});
    // Init replaces the camera as the thing followed; the same offset now gives -3 + 1 and 1 + 2.
    f.Init(&bird);
    f.followY = true;
    step();
    EXPECT_EQ(sky.position(), rt::Vec3(-2, 3, 3));
}

TEST_F(ParallaxTest, CameraControllerEasesAheadOfTheCharacter) {
    rt::Entity& character = world.create("Character");
    character.setPosition(rt::Vec2{10, 4});
    CameraController& c = cameraEntity.add<CameraController>();
    step();
    // trackingSpeed 2: 2 x 3 / 60 = a tenth of the way to (11, 4, -15) per frame.
    EXPECT_EQ(c.target.get(), &character);
    EXPECT_NEAR(cameraEntity.position().x, 1.1f, 1e-5f);
    EXPECT_NEAR(cameraEntity.position().y, 0.4f, 1e-5f);
    EXPECT_NEAR(cameraEntity.position().z, -10.5f, 1e-5f);
}

TEST_F(ParallaxTest, MenuCameraBreathesBetweenItsSizes) {
    CameraAutoZoomInOutUI& zoom = cameraEntity.add<CameraAutoZoomInOutUI>();
    // One size unit in 30 frames is 1/30 a frame. The first step only sets the lower size of 4, so
    // the halfway and turning points fall 15 and 30 frames after it.
    zoom.speed = 2;  // half a second each way
    step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4);
    step(15);
    EXPECT_NEAR(camera->orthographicSize, 4.5f, 1e-4f);
    step(15);
    EXPECT_NEAR(camera->orthographicSize, 5, 1e-4f);
    step(15);
    EXPECT_NEAR(camera->orthographicSize, 4.5f, 1e-3f);
    step(15);
    EXPECT_NEAR(camera->orthographicSize, 4, 1e-3f);
    step();
    EXPECT_NEAR(camera->orthographicSize, 4 + 1.0f / 30.0f, 1e-3f) << "and up again";
}

}  // namespace
