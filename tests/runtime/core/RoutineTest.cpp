/*
 * Checks coroutines run by a world's scheduler: when they begin, what each kind of wait follows,
 * how nesting resumes and what stops them. The Runner's routines write to its log as they pass
 * each point, and the tests step the world and compare the log or its length. Entries tagged with
 * the frame count show in which frame a wait ended. The last two tests cover the reusable memory
 * for coroutine frames and for borrowed lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/RoutineFrames.h"
#include "runtime/core/ScratchList.h"
#include "runtime/core/World.h"

namespace {

class Runner : public rt::Behaviour {
public:
    std::vector<std::string> log;

    rt::Routine waitGame(float s) {
        log.push_back("begin");
        co_await rt::seconds(s);
        log.push_back("game@" + std::to_string(world().time().frameCount));
    }
    rt::Routine waitReal(float s) {
        co_await rt::realSeconds(s);
        log.push_back("real@" + std::to_string(world().time().frameCount));
    }
    rt::Routine frames() {
        co_await rt::nextFrame();
        log.push_back("next@" + std::to_string(world().time().frameCount));
        co_await rt::endOfFrame();
        log.push_back("end@" + std::to_string(world().time().frameCount));
    }
    rt::Routine inner() {
        log.push_back("inner");
        co_await rt::nextFrame();
        log.push_back("inner done");
    }
    rt::Routine outer() {
        // Suspends the caller until inner has ended, not just until its first wait.
        co_await inner();
        log.push_back("outer done");
    }
    // Logs one tick when started and one per frame after that, so the log's length tells how many
    // times routines of this kind have run.
    rt::Routine forever() {
        for (;;) {
            log.push_back("tick");
            co_await rt::nextFrame();
        }
    }
    rt::Routine stopsItself() {
        log.push_back("a");
        co_await rt::nextFrame();
        stopAllRoutines();
        log.push_back("b");  // runs to the next wait, where the stop takes effect
        co_await rt::nextFrame();
        log.push_back("never");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // Creates the behaviour on first use and returns the same one afterwards, so a test can call
    // it repeatedly and keep a single log.
    Runner& runner() {
        if (!r) r = &world.create("r").add<Runner>();
        return *r;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(1 / 60.f);
    }
    rt::World world;
    Runner* r = nullptr;
};

TEST_F(RoutineTest, StartRunsAtOnceUpToTheFirstWait) {
    runner().startRoutine(runner().waitGame(1));
    EXPECT_EQ(runner().log, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, GameSecondsFollowTimeScaleRealSecondsDoNot) {
    // Table: time scale, frames until the game wait ends (0 = never within 120 frames).
    struct Case { float scale; int gameFrame; };
    // The wait is 0.5 game seconds. At scale 1 a frame adds 1/60 s, so it takes 30 frames; at
    // scale 0.5 it adds 1/120 s, so 60; at scale 0 it adds nothing.
    for (Case c : {Case{1, 30}, Case{0.5f, 60}, Case{0, 0}}) {
        // A new world per case restarts the frame count, which the expected log entries depend on.
        rt::World w;
        auto& run = w.create("r").add<Runner>();
        w.time().timeScale = c.scale;
        run.startRoutine(run.waitGame(0.5f));
        run.startRoutine(run.waitReal(0.5f));
        for (int i = 0; i < 120; ++i) w.step(1 / 60.f);
        const std::string game = c.gameFrame ? "game@" + std::to_string(c.gameFrame) : "";
        // The real-time wait ends at frame 30 whatever the scale, as it ignores timeScale.
        EXPECT_NE(std::find(run.log.begin(), run.log.end(), "real@30"), run.log.end()) << "scale " << c.scale;
        if (c.gameFrame) EXPECT_NE(std::find(run.log.begin(), run.log.end(), game), run.log.end()) << "scale " << c.scale;
        else EXPECT_EQ(run.log.size(), 2u) << "a game-time wait must not end at time scale 0";
    }
}

TEST_F(RoutineTest, NextFrameAndEndOfFrame) {
    runner().startRoutine(runner().frames());
    frames(1);
    // Both waits end within the first step: the routine resumes during the frame, then again as
    // that same frame closes.
    EXPECT_EQ(runner().log, (std::vector<std::string>{"next@1", "end@1"}));
}

TEST_F(RoutineTest, NestedRoutineResumesTheCallerWhenItEnds) {
    runner().startRoutine(runner().outer());
    EXPECT_EQ(runner().log, (std::vector<std::string>{"inner"}));
    frames(1);
    // The caller goes on in the very frame its inner routine ends, with no extra frame between
    // them.
    EXPECT_EQ(runner().log, (std::vector<std::string>{"inner", "inner done", "outer done"}));
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, StopOneStopAllDeactivationAndDestruction) {
    auto& run = runner();
    const rt::RoutineId a = run.startRoutine(run.forever());
    run.startRoutine(run.forever());
    frames(1);
    // Two routines with two ticks each: one at the start and one in the frame.
    EXPECT_EQ(run.log.size(), 4u);
    run.stopRoutine(a);
    frames(1);
    // Only the second routine still ticks: 4 + 1 = 5.
    EXPECT_EQ(run.log.size(), 5u);
    run.stopAllRoutines();
    frames(1);
    EXPECT_EQ(run.log.size(), 5u);

    run.startRoutine(run.forever());
    run.entity().setActive(false);
    frames(2);
    // The new routine's starting tick makes six; after deactivation the two frames add none.
    EXPECT_EQ(run.log.size(), 6u);
    EXPECT_FALSE(run.startRoutine(run.forever()));  // an inactive entity starts nothing
    run.entity().setActive(true);
    run.startRoutine(run.forever());
    world.destroy(run.entity());
    // The behaviour is gone after the first of these frames, so the check below asks the scheduler
    // and not run.
    frames(3);
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineStoppingItselfEndsAtItsNextWait) {
    runner().startRoutine(runner().stopsItself());
    frames(3);
    EXPECT_EQ(runner().log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST(RoutineFrames, EndedFramesAreHandedOutAgainBySize) {
    void* a = rt::RoutineFrames::allocate(100);
    void* b = rt::RoutineFrames::allocate(100);
    EXPECT_NE(a, b);
    rt::RoutineFrames::release(a, 100);
    // 120 bytes gets the block just released as 100, so a block has room for its whole size class
    // and not just for the bytes asked for.
    EXPECT_EQ(rt::RoutineFrames::allocate(120), a) << "the same size class";
    void* large = rt::RoutineFrames::allocate(500);
    EXPECT_NE(large, a);
    // a was last handed out for 120 bytes, but releasing it as 100 returns it to the same class.
    for (void* p : {a, b}) rt::RoutineFrames::release(p, 100);
    rt::RoutineFrames::release(large, 500);
}

TEST(ScratchList, ALeaseInsideAnotherGetsAListOfItsOwn) {
    rt::ScratchList<int> room(16);
    {
        auto outer = room.borrow();
        EXPECT_GE(outer->capacity(), 16u);
        outer->push_back(1);
        {
            auto inner = room.borrow();
            EXPECT_TRUE(inner->empty());
            inner->push_back(2);
        }
        // The inner lease put its 2 in another list, so the outer one still holds just its own
        // element.
        ASSERT_EQ(outer->size(), 1u);
        EXPECT_EQ((*outer)[0], 1);
    }
    // Both leases have ended by now. A returned list comes back emptied but with its capacity,
    // which saves allocating again.
    auto again = room.borrow();
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 16u) << "the room came back";
}

}  // namespace
