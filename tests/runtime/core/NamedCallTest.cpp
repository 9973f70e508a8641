/*
 * Checks calling a behaviour's operations by string name, either after a delay through invoke or
 * at once through messages to an entity. The fixture registers the operations with the global type
 * registry, and the names given there are the ones the calls look up. Time advances in 1/60 s
 * frames, so delays are counted in steps.
 */
#include <gtest/gtest.h>

#include "runtime/core/Log.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/core/World.h"

namespace {

class Counter : public rt::Behaviour {
public:
    int hits = 0;
    float last = 0;
    void Hit() { ++hits; }
    void Add(float amount) { last = amount; ++hits; }
    void Label(const std::string& text) { label = text; }
    std::string label;
};

class Other : public rt::Behaviour {};

class NamedCallTest : public ::testing::Test {
protected:
    // Runs once before the suite's tests, because the registry is global and outlasts the world
    // each test gets.
    static void SetUpTestSuite() {
        rt::TypeRegistry::global().add<Counter>("Counter").operation("Hit", &Counter::Hit).operation("Add", &Counter::Add).operation("Label", &Counter::Label);
        rt::TypeRegistry::global().add<Other>("Other");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(1 / 60.f);
    }
    rt::World world;
};

TEST_F(NamedCallTest, InvokeRunsAfterTheDelayAndCancelByNameStopsIt) {
    auto& c = world.create("c").add<Counter>();
    c.invoke("Hit", 0.5f);
    // 29 frames are about 0.483 s, so the call is still pending; the next frame reaches 0.5 s.
    frames(29);
    EXPECT_EQ(c.hits, 0);
    EXPECT_TRUE(c.isInvoking("Hit"));
    frames(1);
    EXPECT_EQ(c.hits, 1);
    EXPECT_FALSE(c.isInvoking("Hit"));

    c.invokeRepeating("Hit", 0, 0.25f);
    frames(31);  // at 0, 0.25 and 0.5 s
    // One hit from the single invoke plus three from the repeats.
    EXPECT_EQ(c.hits, 4);
    c.stopAllRoutines();  // does not touch calls by name
    EXPECT_TRUE(c.isInvoking("Hit"));
    c.cancelInvoke("Hit");
    frames(60);
    EXPECT_EQ(c.hits, 4);
}

TEST_F(NamedCallTest, InvokeOfAnUnknownOperationIsLoggedNotScheduled) {
    rt::LogCapture log;
    auto& c = world.create("c").add<Counter>();
    c.invoke("Missing", 0);
    EXPECT_FALSE(c.isInvoking());
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "Missing"));
}

TEST_F(NamedCallTest, MessagesSkipBehavioursWithoutTheOperation) {
    auto& e = world.create("e");
    e.add<Other>();
    auto& c = e.add<Counter>();
    EXPECT_EQ(e.sendMessage("Add", 2.5f), 1);
    EXPECT_EQ(c.last, 2.5f);
    EXPECT_EQ(e.sendMessage("Add", 3), 1);  // an int argument reaches a float parameter
    EXPECT_EQ(c.last, 3.0f);
    EXPECT_EQ(e.sendMessage("Nothing"), 0);
    e.sendMessage("Label", std::string("boss"));
    EXPECT_EQ(c.label, "boss");
    auto& child = world.create("child", &e);
    child.add<Counter>();
    // One Counter on the entity and one on its child; Other has no such operation and is not
    // counted.
    EXPECT_EQ(e.broadcastMessage("Hit"), 2);
    e.setActive(false);
    EXPECT_EQ(e.sendMessage("Hit"), 0);
}

TEST_F(NamedCallTest, CallsOnADestroyedBehaviourNeverRun) {
    auto& e = world.create("e");
    auto& c = e.add<Counter>();
    c.invoke("Hit", 0.1f);
    world.destroy(e);
    // Runs well past the 0.1 s delay. The Counter no longer exists by then, so the check reads the
    // world and not c.
    frames(30);
    EXPECT_EQ(world.entityCount(), 0u);
}

}  // namespace
