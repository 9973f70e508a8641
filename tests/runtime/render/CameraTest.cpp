/*
 * Checks a camera's conversions between world, viewport and screen space for several screen
 * shapes, and which camera counts as the main one. The screen size is state shared through
 * Application, so the fixture sets it before a case and puts 1280 x 720 back afterwards. The test
 * body creates the camera after that.
 */
#include <gtest/gtest.h>

#include "runtime/core/Application.h"
#include "runtime/core/World.h"
#include "runtime/render/Camera.h"

namespace {

struct View {
    int screenW, screenH;
    float size;
    rt::Vec3 eye;
};

class CameraTest : public ::testing::TestWithParam<View> {
protected:
    void SetUp() override { rt::Application::setScreenSize(GetParam().screenW, GetParam().screenH); }
    void TearDown() override { rt::Application::setScreenSize(1280, 720); }
    rt::Camera& camera() {
        auto& e = world.create("Main Camera");
        e.setPosition(GetParam().eye);
        auto& c = e.add<rt::Camera>();
        c.orthographicSize = GetParam().size;
        return c;
    }
    rt::World world;
};

void expectNear(rt::Vec3 a, rt::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_P(CameraTest, ConversionsRoundTripAndFrameTheView) {
    const rt::Camera& c = camera();
    const View v = GetParam();
    // The orthographic size is half the view's height; the aspect ratio gives the half width, such
    // as 5 * 1280 / 720 = 8.89.
    const float halfW = v.size * static_cast<float>(v.screenW) / static_cast<float>(v.screenH);
    // Viewport and screen corners are the view's corners, bottom-left origin.
    expectNear(c.viewportToWorldPoint({0, 0, 10}), {v.eye.x - halfW, v.eye.y - v.size, v.eye.z + 10});
    expectNear(c.viewportToWorldPoint({1, 1, 0}), {v.eye.x + halfW, v.eye.y + v.size, v.eye.z});
    expectNear(c.screenToWorldPoint({static_cast<float>(v.screenW), 0, 0}), {v.eye.x + halfW, v.eye.y - v.size, v.eye.z});
    // The eye maps to the centre of the screen at depth 0, because z counts from the camera.
    expectNear(c.worldToScreenPoint(v.eye), {v.screenW * 0.5f, v.screenH * 0.5f, 0});
    EXPECT_NEAR(c.halfWidth(), halfW, 1e-4f);
    for (const rt::Vec3 p : {rt::Vec3{0, 0, 0}, rt::Vec3{3.25f, -7, 1}, rt::Vec3{-120, 44.5f, -2}}) {
        expectNear(c.screenToWorldPoint(c.worldToScreenPoint(p)), p);
        expectNear(c.viewportToWorldPoint(c.worldToViewportPoint(p)), p);
    }
}

// The portrait view makes the half width, 8 * 720 / 1280 = 4.5, smaller than the half height.
INSTANTIATE_TEST_SUITE_P(Views, CameraTest,
                         ::testing::Values(View{1280, 720, 5, {0, 0, -10}}, View{1920, 1080, 3.5f, {12, -4, -10}},
                                           View{720, 1280, 8, {-3, 100, 0}}, View{320, 180, 0.5f, {0.25f, 0.75f, -1}}));

TEST(CameraMain, PrefersTheMainCameraTagAndForgetsDisabledCameras) {
    rt::World world;
    auto& first = world.create("First").add<rt::Camera>();
    auto& tagged = world.create("Tagged");
    tagged.setTag("MainCamera");
    auto& main = tagged.add<rt::Camera>();
    EXPECT_EQ(rt::Camera::main(world), &main);
    // Switching off the entity or just the camera behaviour takes it out of the choice.
    tagged.setActive(false);
    EXPECT_EQ(rt::Camera::main(world), &first);
    first.setEnabled(false);
    EXPECT_EQ(rt::Camera::main(world), nullptr);
    // Cameras are looked up per world.
    rt::World other;
    EXPECT_EQ(rt::Camera::main(other), nullptr);
}

}  // namespace
