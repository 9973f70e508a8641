/*
 * Starts camera shakes through static CameraPlay calls in a world with one camera, then steps it
 * at sixty frames a second and reads back the camera's shake list. Each running shake is a
 * CameraPlay_Shake behaviour on the camera's entity with its own entry in that list. An entry goes
 * when its duration has passed, while the behaviour stays attached, disabled, for a later call to
 * reuse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "player/camera/CameraPlay.h"
#include "player/camera/CameraPlay_Shake.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/render/Camera.h"
#include "runtime/render/ScreenShake.h"

namespace {

class CameraShakeTest : public ::testing::Test {
protected:
    CameraShakeTest() {
        rt::Entity& e = world.create("Camera");
        camera = &e.add<rt::Camera>();
        e.add<CameraPlay>();
    }

    // Passing false also counts finished behaviours, which are disabled but still attached; that
    // is how reuse is told from adding new ones.
    size_t shakeBehaviours(bool runningOnly = true) const {
        std::vector<CameraPlay_Shake*> found;
        camera->entity().getAll(found);
        return static_cast<size_t>(std::count_if(found.begin(), found.end(), [&](const CameraPlay_Shake* s) { return !runningOnly || s->enabled(); }));
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) world.step(1.0f / 60.0f);
    }

    rt::World world;
    rt::Camera* camera = nullptr;
};

TEST_F(CameraShakeTest, TwoShakesStartedTogetherRunAndEndIndependently) {
    CameraPlay::EarthQuakeShake(0.5f, 60, 1.5f);
    CameraPlay::EarthQuakeShake(1);
    ASSERT_EQ(camera->shakes().size(), 2u);
    EXPECT_FLOAT_EQ(camera->shakes()[0]->value, 60);
    EXPECT_FLOAT_EQ(camera->shakes()[0]->value2, 1.5f * 0.008f);
    EXPECT_FLOAT_EQ(camera->shakes()[1]->value, 15);
    EXPECT_FLOAT_EQ(camera->shakes()[1]->value3, 2 * 0.008f);

    // 29 frames are 0.483 s, just short of the first shake's 0.5 s; three more make 0.533 s.
    step(29);
    EXPECT_EQ(camera->shakes().size(), 2u);
    step(3);  // past half a second
    ASSERT_EQ(camera->shakes().size(), 1u);
    EXPECT_FLOAT_EQ(camera->shakes()[0]->value, 15);
    EXPECT_EQ(shakeBehaviours(), 1u);

    // This brings the total to 60 frames, a full second, with the second shake still listed; it
    // has gone by frame 63.
    step(28);
    EXPECT_EQ(camera->shakes().size(), 1u);
    step(3);
    EXPECT_TRUE(camera->shakes().empty());
    EXPECT_EQ(shakeBehaviours(), 0u);

    // The next quakes take up the finished shakes again instead of adding behaviours.
    CameraPlay::EarthQuakeShake(0.5f, 30, 1);
    CameraPlay::EarthQuakeShake(0.5f);
    EXPECT_EQ(shakeBehaviours(false), 2u);
    ASSERT_EQ(camera->shakes().size(), 2u);
    EXPECT_FLOAT_EQ(camera->shakes()[0]->value, 30);
    step(32);
    EXPECT_TRUE(camera->shakes().empty());
}

TEST_F(CameraShakeTest, AShakeStartsFromZeroAndItsRunningTimeWraps) {
    CameraPlay::EarthQuakeShake();
    std::vector<CameraPlay_Shake*> found;
    camera->entity().getAll(found);
    ASSERT_EQ(found.size(), 1u);
    CameraPlay_Shake& shake = *found[0];
    EXPECT_FLOAT_EQ(shake.Timer, 0);
    EXPECT_FLOAT_EQ(shake.Value, 0);
    EXPECT_FLOAT_EQ(shake.Duration, 1);

    // One frame takes 99.99 to about 100.007, and the time restarts at exactly zero without
    // carrying the excess over.
    shake.TimeX = 99.99f;
    step(1);
    EXPECT_FLOAT_EQ(shake.TimeX, 0);
    step(1);
    EXPECT_NEAR(camera->shakes()[0]->timeX, 1.0f / 60.0f, 1e-6f);
}

TEST_F(CameraShakeTest, PausedGameTimeHoldsTheShake) {
    CameraPlay::EarthQuakeShake(0.1f);
    // Sixty frames would outlast this 0.1 s shake ten times over if it ran on unscaled time.
    world.time().timeScale = 0;
    step(60);
    EXPECT_EQ(camera->shakes().size(), 1u);
    world.time().timeScale = 1;
    step(8);
    EXPECT_TRUE(camera->shakes().empty());
}

}  // namespace
