/*
 * Checks when a world calls the lifecycle methods of behaviours, and which entities stay findable,
 * by comparing logged callback names with an exact expected order. Behaviours append to one shared
 * event list, which the fixture empties before each test and some tests empty again to look at a
 * single phase. Adding, activating and deactivating take effect inside the call, while destruction
 * waits for a step to finish or for the scene to be cleared. The last test covers a persistent
 * singleton whose duplicate removes itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/TypeRegistry.h"
#include "runtime/core/World.h"

namespace {

// Shared by the behaviours here and outlives any single world, so leftovers from one test would
// show up in the next without the clear in SetUp.
std::vector<std::string> events;

// Records every callback it receives, tagged with its name.
class Recorder : public rt::Behaviour {
public:
    std::string label = "r";
    void awake() override { events.push_back(label + ".awake"); }
    void onEnable() override { events.push_back(label + ".enable"); }
    void start() override { events.push_back(label + ".start"); }
    void update() override { events.push_back(label + ".update"); }
    void lateUpdate() override { events.push_back(label + ".late"); }
    void fixedUpdate() override { events.push_back(label + ".fixed"); }
    void onDisable() override { events.push_back(label + ".disable"); }
    void onDestroy() override { events.push_back(label + ".destroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { events.clear(); }
    rt::World world;
};

TEST_F(LifecycleTest, CreatedAndEnabledRunInsideAddStartBeforeFirstUpdate) {
    auto& e = world.create("a");
    e.add<Recorder>();
    EXPECT_EQ(events, (std::vector<std::string>{"r.awake", "r.enable"}));
    world.step(1 / 60.f);
    // No fixed update appears here: one 1/60 s frame is shorter than the default fixed step.
    EXPECT_EQ(events, (std::vector<std::string>{"r.awake", "r.enable", "r.start", "r.update", "r.late"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
    auto& e = world.create("a");
    auto& r = e.add<Recorder>();
    world.step(1 / 60.f);
    events.clear();
    world.destroy(e);
    EXPECT_TRUE(e.destroyed());
    // Lookups skip a destroyed entity at once, although its behaviours have not yet been told.
    EXPECT_EQ(world.findByName("a"), nullptr);
    EXPECT_TRUE(events.empty());  // nothing runs until the frame ends
    (void)r;
    // Unlike the first frame, this one brings a fixed update, since the time of both frames
    // together reaches the fixed step.
    world.step(1 / 60.f);
    // Still part of this frame's steps, then disabled and destroyed.
    EXPECT_EQ(events, (std::vector<std::string>{"r.fixed", "r.update", "r.late", "r.disable", "r.destroy"}));
    EXPECT_EQ(world.entityCount(), 0u);
}

TEST_F(LifecycleTest, DestroyAfterDelayWaitsGameSeconds) {
    auto& e = world.create("a");
    rt::EntityRef ref = &e;
    world.destroy(e, 0.5f);
    // 29 frames make about 0.483 s, just short of the 0.5 s delay; the 30th reaches it and the
    // entity is gone when that step returns.
    for (int i = 0; i < 29; ++i) world.step(1 / 60.f);
    EXPECT_TRUE(ref);
    world.step(1 / 60.f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, InactiveEntityIsCreatedAtFirstActivation) {
    auto& e = world.create("a");
    e.setActive(false);
    e.add<Recorder>();
    world.step(1 / 60.f);
    EXPECT_TRUE(events.empty());
    // Activation runs the postponed awake and enable before setActive returns, with no step in
    // between.
    e.setActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"r.awake", "r.enable"}));
    world.step(1 / 60.f);
    EXPECT_EQ(events.back(), "r.late");
    e.setActive(false);
    EXPECT_EQ(events.back(), "r.disable");
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndStopsTheirSteps) {
    auto& parent = world.create("p");
    auto& child = world.create("c", &parent);
    child.add<Recorder>().label = "c";
    world.step(1 / 60.f);
    events.clear();
    parent.setActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"c.disable"}));
    world.step(1 / 60.f);
    // Still the single disable event: the child is not active itself once its parent is off, so
    // the step calls nothing on it.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(child.activeInHierarchy());
}

TEST_F(LifecycleTest, ClearSceneKeepsPersistentEntities) {
    auto& keep = world.create("keep");
    world.create("child", &keep);
    world.create("drop").add<Recorder>();
    world.dontDestroyOnLoad(keep);
    // Clearing destroys right away, without a step, so the last event is already the dropped
    // entity's destroy. The child of the kept entity survives though it was not marked itself.
    world.clearScene();
    EXPECT_NE(world.findByName("keep"), nullptr);
    EXPECT_NE(keep.findChild("child"), nullptr);
    EXPECT_EQ(world.findByName("drop"), nullptr);
    EXPECT_EQ(events.back(), "r.destroy");
}

TEST_F(LifecycleTest, FindByTypeTagAndNameSeeOnlyLiveEntities) {
    auto& a = world.create("a");
    a.setTag("Player");
    a.add<Recorder>();
    auto& b = world.create("b");
    b.add<Recorder>().label = "b";
    EXPECT_EQ(world.findByTag("Player"), &a);
    EXPECT_EQ(world.findObjectOfType<Recorder>(), a.get<Recorder>());
    a.setActive(false);
    EXPECT_EQ(world.findByTag("Player"), nullptr);
    EXPECT_EQ(world.findObjectOfType<Recorder>(), b.get<Recorder>());
    // Passing true includes inactive entities, so the search finds a again, which was created
    // before b.
    EXPECT_EQ(world.findObjectOfType<Recorder>(true), a.get<Recorder>());
    std::vector<Recorder*> all;
    world.findObjectsOfType(all, true);
    EXPECT_EQ(all.size(), 2u);
}

// A second copy of a manager that survives scene loads destroys itself.
// Steps come from anywhere in the class's chain; one reached only through a base still runs.
class Walker : public rt::Behaviour {
public:
    void update() override { events.push_back("walker.update"); }
};
// Overrides lateUpdate alone; its update comes from Walker, so both steps must be found by looking
// through the whole class chain.
class Runner final : public Walker {
public:
    void lateUpdate() override { events.push_back("runner.late"); }
};
class Quiet : public rt::Behaviour {};
class Hidden : public rt::Behaviour {
    // The override is private by class default. Access is checked against the base declaration, so
    // a virtual call through rt::Behaviour still reaches it.
    void fixedUpdate() override { events.push_back("hidden.fixed"); }  // out of the world's sight
};

TEST_F(LifecycleTest, EachStepRunsInOrderForTheClassesThatHaveIt) {
    world.time().fixedDeltaTime = 1 / 60.f;  // one physics step a frame
    rt::Entity& e = world.create("e");
    e.add<Recorder>().label = "a";
    e.add<Quiet>();
    e.add<Runner>();
    e.add<Hidden>();
    e.add<Recorder>().label = "b";
    // The first frame uses up the start calls, so the list cleared next holds nothing but the
    // repeating steps of the second frame.
    world.step(1 / 60.f);
    events.clear();
    world.step(1 / 60.f);
    // A phase finishes for all behaviours before the next begins, and within a phase they run in
    // the order they were added. Quiet overrides no step and leaves no trace.
    EXPECT_EQ(events, (std::vector<std::string>{"a.fixed", "hidden.fixed", "b.fixed", "a.update", "walker.update",
                                                "b.update", "a.late", "runner.late", "b.late"}));
}

class Manager : public rt::Behaviour {
public:
    static Manager* Instance;
    void awake() override {
        // A duplicate returns before it takes over Instance or marks its entity persistent;
        // otherwise it would displace the first copy and survive scene loads too.
        if (Instance && Instance != this) {
            world().destroy(entity());
            return;
        }
        Instance = this;
        world().dontDestroyOnLoad(entity());
    }
    void onDestroy() override {
        // The duplicate gets this call as well, so the check stops it from clearing the pointer
        // that belongs to the first copy.
        if (Instance == this) Instance = nullptr;
    }
};
Manager* Manager::Instance = nullptr;

TEST_F(LifecycleTest, SecondCopyOfAPersistentManagerDestroysItself) {
    auto& first = world.create("m1");
    first.add<Manager>();
    world.clearScene();
    auto& second = world.create("m2");
    second.add<Manager>();
    // The step completes the duplicate's destruction, so the checks below also show that its
    // onDestroy left Instance alone.
    world.step(1 / 60.f);
    EXPECT_EQ(Manager::Instance, first.get<Manager>());
    EXPECT_EQ(world.findByName("m2"), nullptr);
    EXPECT_NE(world.findByName("m1"), nullptr);
}

}  // namespace
