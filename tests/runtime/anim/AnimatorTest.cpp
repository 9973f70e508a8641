/*
 * Runs an Animator in a small world at 1/60 s a step and checks its states, triggers, events,
 * sprite frames and clocks. One controller and one override set are parsed for the suite and
 * shared, while every test has a world of its own with a sprite renderer, an event log and the
 * animator on one entity. Tests set parameters, step the world, then read the state name, the
 * renderer's sprite or the logged calls. As the clips run at 10 fps, each clip frame lasts six
 * steps.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "runtime/anim/AnimRegistration.h"
#include "runtime/anim/Animator.h"
#include "runtime/anim/AnimatorController.h"
#include "runtime/anim/AnimatorOverride.h"
#include "runtime/core/Log.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/core/World.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/render/SpriteSheet.h"
#include "tests/support/ThrowingFieldContext.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Remembers at which frames its operations were called by animation events.
class EventLog : public rt::Behaviour {
public:
    // World frame number and a text for the call, in the order the calls came.
    std::vector<std::pair<int64_t, std::string>> calls;
    void fire(int n) { calls.emplace_back(time().frameCount, "fire " + std::to_string(n)); }
    void step() { calls.emplace_back(time().frameCount, "step"); }
};

// No entry is named, and the tests count on starting in Idle, the first state. Crouch and Empty
// share Idle's clip, so only the state name tells them apart. Shoot can be left only through its
// exit time or by "hurt". The last event belongs to a clip that no state names: it comes into play
// through the override set.
const char* kHero = R"({
    "parameters": [
        {"name": "speed", "type": "float"}, {"name": "crouch", "type": "bool"},
        {"name": "ammo", "type": "int", "default": 5}, {"name": "shoot", "type": "trigger"},
        {"name": "hurt", "type": "trigger"}, {"name": "snap", "type": "trigger", "transient": true}],
    "states": [
        {"name": "Idle", "clip": "hero/idle"}, {"name": "Run", "clip": "hero/run"},
        {"name": "Crouch", "clip": "hero/idle"}, {"name": "Empty", "clip": "hero/idle"},
        {"name": "Shoot", "clip": "hero/shoot"}, {"name": "Hurt", "clip": "hero/shoot", "speed": 2}],
    "transitions": [
        {"from": "Any", "to": "Hurt", "conditions": [{"parameter": "hurt", "mode": "trigger"}]},
        {"from": "Idle", "to": "Run", "conditions": [{"parameter": "speed", "mode": "greater", "value": 0.1}]},
        {"from": "Run", "to": "Idle", "conditions": [{"parameter": "speed", "mode": "less", "value": 0.1}]},
        {"from": "Idle", "to": "Crouch", "conditions": [{"parameter": "crouch", "mode": "true"}]},
        {"from": "Crouch", "to": "Idle", "conditions": [{"parameter": "crouch", "mode": "false"}]},
        {"from": "Idle", "to": "Empty", "conditions": [{"parameter": "ammo", "mode": "equals", "value": 0}]},
        {"from": "Idle", "to": "Shoot", "conditions": [{"parameter": "shoot", "mode": "trigger"},
                                                       {"parameter": "ammo", "mode": "greater", "value": 0}]},
        {"from": "Idle", "to": "Shoot", "conditions": [{"parameter": "snap", "mode": "trigger"}]},
        {"from": "Shoot", "to": "Idle", "exitTime": 1},
        {"from": "Hurt", "to": "Idle", "exitTime": 1}],
    "events": [
        {"clip": "hero/run", "frame": 0, "operation": "Step"},
        {"clip": "hero/run", "frame": 2, "operation": "Step"},
        {"clip": "hero/shoot", "frame": 2, "operation": "Fire", "arg": 7},
        {"clip": "herogun/shoot", "frame": 1, "operation": "Fire", "arg": 9}]
})";

class AnimatorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rt::registerAnimBehaviours();
        // The names given here are the ones the controller's events use under "operation"; the
        // number in "arg" becomes the parameter of fire().
        rt::TypeRegistry::global().add<EventLog>("EventLog").operation("Fire", &EventLog::fire).operation("Step", &EventLog::step);
        // release() gives up ownership, so these objects outlive every world whose animators point
        // at them.
        hero = rt::AnimatorController::parse(rt::Json::parse(kHero), "anim/hero", "hero.json").release();
        gun = rt::AnimatorOverride::parse(rt::Json::parse(R"({"clips": {"hero/idle": "herogun/idle", "hero/shoot": "herogun/shoot"}})"),
                                          "anim/gun", "gun.override.json")
                  .release();
    }

    void SetUp() override {
        auto& e = world.create("hero");
        renderer = &e.add<rt::SpriteRenderer>();
        events = &e.add<EventLog>();
        animator = &e.add<rt::Animator>();
        // Set before the first step; tests that check other data put their own controller or
        // overrides in its place later.
        animator->controller = hero;
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(kFrame);
    }
    // The sprite's reference as "sheet/frame", for example "hero/idle_0".
    std::string frame() const { return renderer->sprite.ref(); }

    static inline const rt::AnimatorController* hero = nullptr;  // kept for the whole run: animators point at it
    static inline const rt::AnimatorOverride* gun = nullptr;
    rt::World world;
    rt::SpriteRenderer* renderer = nullptr;
    EventLog* events = nullptr;
    rt::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, FollowsTransitionsOnConditions) {
    struct Case {
        const char* what;
        void (*set)(rt::Animator&);
        const char* state;
    };
    const Case cases[] = {
        {"nothing set", [](rt::Animator&) {}, "Idle"},
        {"float above", [](rt::Animator& a) { a.setFloat("speed", 0.5f); }, "Run"},
        {"float not above", [](rt::Animator& a) { a.setFloat("speed", 0.1f); }, "Idle"},
        {"bool true", [](rt::Animator& a) { a.setBool("crouch", true); }, "Crouch"},
        {"int equals", [](rt::Animator& a) { a.setInt("ammo", 0); }, "Empty"},
        {"trigger and a second condition", [](rt::Animator& a) { a.setTrigger("shoot"); }, "Shoot"},
        {"trigger whose other condition fails", [](rt::Animator& a) { a.setInt("ammo", -1); a.setTrigger("shoot"); }, "Idle"},
        {"from any state first", [](rt::Animator& a) { a.setFloat("speed", 1); a.setTrigger("hurt"); }, "Hurt"},
    };
    for (const Case& c : cases) {
        // The cases share one animator, so each starts from the same state and values. A trigger
        // left over from a case that didn't use it would otherwise fire in the next one.
        animator->play("Idle");
        animator->setFloat("speed", 0);
        animator->setBool("crouch", false);
        animator->setInt("ammo", 5);
        animator->resetTrigger("shoot");
        animator->resetTrigger("hurt");
        c.set(*animator);
        step();
        EXPECT_EQ(animator->currentStateName(), c.state) << c.what;
    }
}

TEST_F(AnimatorTest, TriggerIsConsumedOnceAndWaitsUntilUsed) {
    animator->setFloat("speed", 1);
    step();
    ASSERT_TRUE(animator->isInState("Run"));
    animator->setTrigger("shoot");  // Run has no way to Shoot: the trigger waits
    step(3);
    // For a trigger, getBool() tells whether it is still waiting to be used.
    EXPECT_TRUE(animator->getBool("shoot"));
    animator->setFloat("speed", 0);
    // A step takes one transition at most here, so getting from Run to Shoot needs two.
    step();  // Run -> Idle
    step();  // Idle -> Shoot, using the trigger up
    EXPECT_TRUE(animator->isInState("Shoot"));
    EXPECT_FALSE(animator->getBool("shoot"));
    step(24);  // 0.4 s clip: over, back to Idle, and no second shot
    EXPECT_TRUE(animator->isInState("Idle"));
    // Longer than the whole 24-step clip: had the trigger survived, Shoot would have been entered
    // again from Idle.
    step(30);
    EXPECT_TRUE(animator->isInState("Idle"));
}

TEST_F(AnimatorTest, TransientTriggerLastsOneCheck) {
    animator->setFloat("speed", 1);
    step();
    ASSERT_TRUE(animator->isInState("Run"));
    animator->setTrigger("snap");  // Run has no way to Shoot: dropped, not kept for later
    step();
    EXPECT_FALSE(animator->getBool("snap"));
    animator->setFloat("speed", 0);
    // One step leads back to Idle, and the two after it would show a shot if the trigger had been
    // kept.
    step(3);
    EXPECT_TRUE(animator->isInState("Idle"));

    animator->setTrigger("snap");  // set between frames: the next late step still sees it
    step();
    EXPECT_TRUE(animator->isInState("Shoot"));
}

TEST_F(AnimatorTest, EventsCallOperationsAtTheirFrames) {
    animator->setFloat("speed", 1);
    step();  // enters Run; frame 0 of the clip is played in this frame
    step(47);  // 0.8 s of a 0.4 s loop at 10 fps: frames 0 and 2 of two loops, then the third start
    // At 0, 0.2, 0.4 and 0.6 s of the state; a frame either way where a boundary meets a frame's end.
    const int64_t expected[] = {1, 13, 25, 37};
    // Clip frame 2 comes 0.2 s after frame 0, which is 12 steps, so calls fall near steps 1, 13,
    // 25 and 37. The fifth is due at 0.8 s, near step 49. After 48 steps there are four calls, and
    // the next two steps bring it.
    ASSERT_EQ(events->calls.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(events->calls[i].first, expected[i], 1) << i;
    step(2);
    EXPECT_EQ(events->calls.size(), 5u);

    events->calls.clear();
    // With speed still 1, the end of Shoot would lead through Idle back to Run, whose Step events
    // would add to the count.
    animator->setFloat("speed", 0);
    animator->play("Shoot");
    // Shoot is over after 24 steps, so the remaining six also cover the time after its end.
    step(30);
    ASSERT_EQ(events->calls.size(), 1u) << "a clip that does not loop fires once";
    EXPECT_EQ(events->calls[0].second, "fire 7");
}

TEST_F(AnimatorTest, SetsSpriteFramesAndHoldsTheLastOfAClipThatEnds) {
    step();
    EXPECT_EQ(frame(), "hero/idle_0");
    // Seven steps in all, just past the 0.1 s that idle_0 lasts. Six more pass the end of the
    // two-frame clip, and it wraps around.
    step(6);
    EXPECT_EQ(frame(), "hero/idle_1");
    step(6);
    EXPECT_EQ(frame(), "hero/idle_0");
    animator->play("Shoot");
    // One step short of the 24 that make up the clip, so shoot_3 is showing and the exit to Idle
    // isn't taken yet.
    step(23);
    EXPECT_EQ(frame(), "hero/shoot_3");
}

TEST_F(AnimatorTest, OverrideSetReplacesClipsInPlace) {
    // A clip can be asked for by its bare name or with its sheet in front, as the checks below do.
    EXPECT_FLOAT_EQ(animator->clipLength("shoot"), 0.4f);
    animator->play("Shoot");
    step(3);
    animator->overrides = gun;
    step();
    EXPECT_TRUE(animator->isInState("Shoot")) << "state and time go on";
    // Four steps are about 0.07 s, still within the first 0.1 s frame of the replacement.
    EXPECT_EQ(frame(), "herogun/shoot_0");
    EXPECT_FLOAT_EQ(animator->clipLength("herogun/shoot"), 0.2f);
    // The replaced clip is no longer among the animator's clips, and an absent clip has length 0.
    EXPECT_FLOAT_EQ(animator->clipLength("hero/shoot"), 0);
    EXPECT_FLOAT_EQ(animator->clipLength("run"), 0.4f) << "clips without replacement stay";
    // Eight steps since play(), so the replacement's event at 0.1 s has passed while its 0.2 s end
    // hasn't come. The event of hero/shoot at frame 2 must not show up.
    step(4);
    ASSERT_EQ(events->calls.size(), 1u);
    EXPECT_EQ(events->calls[0].second, "fire 9") << "the replacement clip's events";
    animator->overrides = nullptr;
    animator->play("Idle");
    // No step lies between: play() sets the sprite at once, and the original clip is back as soon
    // as the overrides are gone.
    EXPECT_EQ(frame(), "hero/idle_0");
}

TEST_F(AnimatorTest, NormalizedAndStateTimeCountLoops) {
    animator->setFloat("speed", 1);
    step(30);  // Run was entered in the first of these frames and played in each
    // 30 steps are 0.5 s, which is 1.25 times the 0.4 s clip. The value keeps counting past 1 and
    // doesn't wrap with the loop.
    EXPECT_NEAR(animator->normalizedTime(), 30 * kFrame / 0.4f, 1e-4f);
    EXPECT_NEAR(animator->currentStateTime(), 0.5f, 1e-4f);
    animator->speed = 2;
    step(6);
    // State time is scaled by the animator's speed: six steps at speed 2 add 0.2 s to the 0.5 s.
    EXPECT_NEAR(animator->currentStateTime(), 0.7f, 1e-4f);
}

TEST_F(AnimatorTest, DisabledHoldsItsPoseAndUnscaledTimeRunsWhilePaused) {
    animator->setFloat("speed", 1);
    step(2);
    animator->setEnabled(false);
    // The time to compare with in both halves: neither being disabled nor a time scale of 0 may
    // move it.
    const float held = animator->currentStateTime();
    step(10);
    EXPECT_FLOAT_EQ(animator->currentStateTime(), held);
    animator->setEnabled(true);
    world.time().timeScale = 0;
    step(10);
    EXPECT_FLOAT_EQ(animator->currentStateTime(), held) << "game time stands still";
    animator->useUnscaledTime = true;
    step(6);
    // Six steps of real frame time add 0.1 s although the time scale is still 0.
    EXPECT_NEAR(animator->currentStateTime(), held + 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownNamesWarnOnceAndChangeNothing) {
    rt::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        animator->setFloat("sped", 1);
        animator->setBool("speed", true);
        animator->play("Fly");
    }
    // Nine bad calls but three lines: each distinct mistake is reported the first time only.
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_TRUE(log.contains(rt::LogLevel::Warning, "no parameter \"sped\""));
    EXPECT_TRUE(log.contains(rt::LogLevel::Warning, "parameter \"speed\" is not a bool"));
    EXPECT_TRUE(log.contains(rt::LogLevel::Warning, "no state \"Fly\""));
    // No step has run, so this also shows that the animator is in its first state before the world
    // moves.
    EXPECT_TRUE(animator->isInState("Idle"));
    EXPECT_EQ(animator->getInt("ammo"), 5);
}

TEST_F(AnimatorTest, ControllerFieldLoadsFromData) {
    AnimAssets::write("anim/blink.json", R"({"states": [{"name": "Blink", "clip": "hero/idle"}]})");
    const rt::TypeInfo* type = rt::TypeRegistry::global().find("Animator");
    ASSERT_NE(type, nullptr);
    ThrowingFieldContext c;
    // Takes the place of the controller from SetUp(). Blink exists only in the new file, so
    // reaching it shows that the change took effect.
    type->field("controller")->read(*animator, "anim/blink", c);
    step();
    EXPECT_TRUE(animator->isInState("Blink"));
    // Writing the field gives back the resource path, so saved data can be loaded again.
    EXPECT_EQ(type->field("controller")->write(*animator), "anim/blink");
    EXPECT_THROW(type->field("controller")->read(*animator, "anim/missing", c), std::runtime_error);
}

}  // namespace
