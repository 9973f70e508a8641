/*
 * Adds small timed components to bare entities, lets the world run for a number of frames or
 * seconds and reads back what they changed: active state, scale, a flag or the sprite shown.
 * Checks often sit just before and just after an expected moment, and several rely on the
 * components' default timings, so changing a default breaks them.
 */
#include "runtime/anim/Animator.h"
#include "runtime/anim/AnimatorController.h"
#include "runtime/render/SpriteRenderer.h"
#include "tests/world/WorldTest.h"
#include "world/AnimDisableAuto.h"
#include "world/AutoDestroy.h"
#include "world/AutoScale.h"
#include "world/AutoSetBoolAnim.h"
#include "world/SimpleAnimation.h"

namespace {

using Effects = WorldTest;

// One way for AutoDestroy to finish: with onlyDisactive the entity stays but is switched off,
// otherwise it is destroyed.
struct Ending {
    const char* name;
    bool onlyDisactive;
    bool destroyed;
};

TEST_F(Effects, AutoDestroyEndsItsEntityAfterItsTime) {
    for (const Ending& c : {Ending{"deactivates", true, false}, Ending{"destroys", false, true}}) {
        SCOPED_TRACE(c.name);
        auto& effect = world.create("Effect");
        auto& ender = effect.add<AutoDestroy>();
        ender.onlyDisactive = c.onlyDisactive;
        // In the second case the entity is gone by the end, so the checks go through this
        // reference and not through effect.
        const rt::EntityRef ref = effect.ref();

        // The two waits enclose the default time of three seconds: still active at 2.9, ended by
        // 3.1.
        seconds(2.9f);
        ASSERT_TRUE(ref && ref->activeSelf());
        seconds(0.2f);
        EXPECT_EQ(!ref, c.destroyed);
        if (const rt::Entity* left = ref.get()) {
            EXPECT_FALSE(left->activeSelf());
        }
    }
}

TEST_F(Effects, AutoDestroyStandsStillAtTimeScaleZero) {
    auto& effect = world.create("Effect");
    effect.add<AutoDestroy>().onlyDisactive = true;
    world.time().timeScale = 0;
    seconds(5);
    EXPECT_TRUE(effect.activeSelf());
    world.time().timeScale = 1;
    // The five seconds at scale zero count for nothing, so the full three seconds are still to
    // pass.
    seconds(3.1f);
    EXPECT_FALSE(effect.activeSelf());
}

TEST_F(Effects, AnimDisableAutoLivesItsClipWithARandomSizeAndSprite) {
    static const auto* controller = rt::AnimatorController::parse(  // animators keep pointing at it
        rt::Json::parse(R"({"states": [{"name": "Hit", "clip": "effects/hit"}]})"), "anim/hit-test", "hit-test.json").release();
    auto& effect = world.create("Hit");
    // Stays inactive while the components are filled in, so that setActive(true) in each round is
    // what starts the effect.
    effect.setActive(false);
    effect.setLocalScale({1, 1, 7});
    effect.add<rt::SpriteRenderer>();
    effect.add<rt::Animator>().controller = controller;
    auto& disabler = effect.add<AnimDisableAuto>();
    disabler.clipName = "hit";
    disabler.SpriteRandom = effect.ref();
    disabler.RandomSprite = {rt::Sprite::find("effects/hit_1"), rt::Sprite::find("effects/hit_2")};
    const float length = component<rt::Animator>(&effect).clipLength("hit");
    ASSERT_GT(length, 0);

    // The second round shows that the effect can be reused: the size is again between 0.5 and 1,
    // and the clip's time starts over.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        effect.setActive(true);
        const rt::Vec3 scale = effect.localScale();
        EXPECT_GE(scale.x, 0.5f);
        EXPECT_LE(scale.x, 1);
        EXPECT_GE(scale.y, 0.5f);
        EXPECT_LE(scale.y, 1);
        EXPECT_EQ(scale.z, 7) << "the z of the size it was created with";
        const rt::Sprite shown = component<rt::SpriteRenderer>(&effect).sprite;
        EXPECT_TRUE(shown == disabler.RandomSprite[0] || shown == disabler.RandomSprite[1]);

        // Still active two frames before the clip's end; the three frames that follow reach one
        // frame past it.
        seconds(length - 2 * kFrame);
        EXPECT_TRUE(effect.activeSelf());
        frames(3);
        EXPECT_FALSE(effect.activeSelf());
    }
}

TEST_F(Effects, AutoScalePulsesUpInOneSecondAndDownInHalf) {
    auto& pulse = world.create("Pulse");
    pulse.add<AutoScale>();
    const auto scaleX = [&] { return pulse.localScale().x; };

    frames(1);
    // Growth is 0.2 per second at 60 frames a second, so the first frame adds about 0.0033.
    EXPECT_NEAR(scaleX(), 1.0f + 0.2f / 60, 1e-4);
    // One frame has already run, so this completes exactly one second.
    seconds(1 - kFrame);
    EXPECT_NEAR(scaleX(), 1.2f, 1e-3) << "grown after one second";
    frames(1);  // the turn
    // Shrinking covers 0.2 in half a second, so a quarter second brings 1.2 to 1.1. One shrinking
    // frame is worth about 0.0067, and the tolerance of 0.008 allows for one frame of difference
    // at the turn.
    seconds(0.25f);
    EXPECT_NEAR(scaleX(), 1.1f, 8e-3) << "shrinking twice as fast";
    seconds(0.25f);
    EXPECT_NEAR(scaleX(), 1.0f, 8e-3);
    frames(2);
    seconds(0.5f);
    EXPECT_NEAR(scaleX(), 1.1f, 8e-3) << "and growing again";
}

TEST_F(Effects, AutoSetBoolAnimFlipsAfterItsDelayThenEveryRate) {
    auto& door = world.create("Door");
    auto& flipper = door.add<AutoSetBoolAnim>();
    flipper.stateOnStart = false;
    frames(1);
    EXPECT_FALSE(flipper.state);

    seconds(2.9f);
    EXPECT_FALSE(flipper.state) << "the first flip waits delayOnStart + rate";
    seconds(0.2f);
    EXPECT_TRUE(flipper.state);
    // Flips fall near 3 and 5 seconds, so this check at about 5.1 finds the flag off again.
    seconds(2);
    EXPECT_FALSE(flipper.state);
}

TEST_F(Effects, SimpleAnimationCyclesItsSpritesAndWraps) {
    auto& torch = world.create("Torch");
    auto& renderer = torch.add<rt::SpriteRenderer>();
    auto& flipbook = torch.add<SimpleAnimation>();
    flipbook.spriters = {rt::Sprite::find("effects/sparkle_0"), rt::Sprite::find("effects/sparkle_1"),
                         rt::Sprite::find("effects/sparkle_2")};
    flipbook.ratePerSprite = 0.2f;

    std::vector<int> shown;
    // At 0.2 seconds a sprite lasts about 12 frames, so four changes fit well within 60; the cap
    // ends the loop if the cycle stalls. Only changes are recorded, and the fourth entry shows the
    // wrap to the first sprite.
    for (int frame = 0; frame < 60 && shown.size() < 4; ++frame) {
        world.step(kFrame);
        for (int i = 0; i < 3; ++i)
            if (renderer.sprite == flipbook.spriters[static_cast<size_t>(i)] && (shown.empty() || shown.back() != i)) shown.push_back(i);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
}

}  // namespace
