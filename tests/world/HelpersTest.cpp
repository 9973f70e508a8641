/*
 * Checks the helpers for weighted choice, angles and vectors, turning one entity towards another,
 * and the timing of animation clips. The random tests use fixed seeds, so a run can be repeated
 * exactly. The UltiHelper tests call the functions directly or on a bare world, while the
 * animation test uses WorldTest because it has to step frames.
 */
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "runtime/anim/Animator.h"
#include "runtime/anim/AnimatorController.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "tests/world/WorldTest.h"
#include "world/AnimationHelper.h"
#include "world/UltiHelper.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(UltiHelper, WeightedIndexFollowsTheWeights) {
    rt::Random random(7);
    const std::array<float, 3> weights{0, 1, 3};
    std::array<int, 3> counts{};
    for (int i = 0; i < 8000; ++i) {
        const int index = UltiHelper::GetRandomWeightedIndex(weights, random);
        ASSERT_GE(index, 1) << "a zero weight is never chosen";
        ASSERT_LE(index, 2);
        ++counts[static_cast<size_t>(index)];
    }
    // Weights 1 and 3 share 8000 draws as roughly 2000 and 6000, a ratio of 3; the tolerance
    // leaves room for chance.
    EXPECT_NEAR(static_cast<double>(counts[2]) / counts[1], 3.0, 0.3);
}

// One edge case with a single possible answer whatever number is drawn; an index of -1 means that
// nothing could be chosen.
struct Weights {
    const char* name;
    std::vector<float> weights;
    int index;
};

TEST(UltiHelper, WeightedIndexEdgeCases) {
    rt::Random random(3);
    for (const Weights& c : {Weights{"infinity wins", {1, kInf}, 1}, Weights{"first infinity", {kInf, 5, kInf}, 0},
                             Weights{"empty", {}, -1}, Weights{"nothing positive", {0, -2, kNaN}, -1},
                             Weights{"bad weights ignored", {-4, kNaN, 2}, 2}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UltiHelper::GetRandomWeightedIndex(c.weights, random), c.index);
    }
}

TEST(UltiHelper, AnglesAndVectors) {
    EXPECT_NEAR(UltiHelper::angleInput({0, 1}), 90, 1e-4);
    // Angles are signed degrees from the positive x axis, so down and left is -135 and not 225.
    EXPECT_NEAR(UltiHelper::Vector2ToAngle({-1, -1}), -135, 1e-4);
    // A unit vector comes back: (cos 120, sin 120) = (-0.5, 0.866).
    const rt::Vec2 v = UltiHelper::AngleToVector2(120);
    EXPECT_NEAR(v.x, -0.5f, 1e-5);
    EXPECT_NEAR(v.y, std::sqrt(3.0f) / 2, 1e-5);
}

TEST(UltiHelper, LookAtTargetTurnsAboutZ) {
    rt::World world;
    auto& owner = world.create("Turret");
    auto& target = world.create("Player");
    owner.setPosition(rt::Vec3{2, 1, 0});

    target.setPosition(rt::Vec3{2, 4, 0});
    UltiHelper::LookAtTarget(owner, target, 0);
    EXPECT_NEAR(owner.eulerAngles().z, 90, 1e-4) << "straight above";

    target.setPosition(rt::Vec3{0, 1, 0});
    UltiHelper::LookAtTarget(owner, target, -10);
    // The target lies straight left, at 180 degrees, and the offset of -10 is added to that.
    EXPECT_NEAR(owner.eulerAngles().z, 170, 1e-4);

    target.setPosition(rt::Vec3{2, 1, 0});
    UltiHelper::LookAtTarget(owner, target, 5);
    // With no direction to follow the angle counts as 0, so only the offset of 5 remains.
    EXPECT_NEAR(owner.eulerAngles().z, 5, 1e-4) << "on top of each other: no direction";
}

using AnimationLengths = WorldTest;

TEST_F(AnimationLengths, ClipLengthsByNameAndAtTheAnimatorsSpeed) {
    // Released from its owner on purpose and never freed, so the pointer stays good for as long as
    // the process runs.
    static const auto* controller = rt::AnimatorController::parse(  // animators keep pointing at it
        rt::Json::parse(R"({"states": [{"name": "Hit", "clip": "effects/hit"}]})"), "anim/hit-helpers", "hit-helpers.json").release();
    auto& effect = world.create("Hit");
    auto& animator = effect.add<rt::Animator>();
    animator.controller = controller;
    const float length = animator.clipLength("hit");
    // A zero length would make the checks against the missing clip meaningless.
    ASSERT_GT(length, 0);

    EXPECT_EQ(AnimationHelper::getAnimationLength(&animator, "hit"), length);
    EXPECT_EQ(AnimationHelper::getAnimationLength(&animator, "missing"), 0);
    EXPECT_EQ(AnimationHelper::getAnimationLength(nullptr, "hit"), 0);
    animator.speed = 2;
    EXPECT_FLOAT_EQ(UltiHelper::GetAnimDuration("hit", &animator), length / 2);

    rt::LogCapture log;
    EXPECT_EQ(UltiHelper::GetAnimDuration("missing", &animator), 0);
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "no animation found with name: missing"));

    // Back to normal speed, so that three frames advance the state by three frame times and not
    // six.
    animator.speed = 1;
    frames(3);
    EXPECT_NEAR(AnimationHelper::getCurrentStateTime(&animator, 0), 3 * kFrame, 1e-5);
}

}  // namespace
