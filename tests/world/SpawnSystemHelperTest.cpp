/*
 * Drives the object pool through its whole life: copies preloaded when it starts, handed out in a
 * ring, given back, unloaded, and replaced by a newer pool. The fixture registers a counting
 * behaviour, makes one template, and lists it for preloading; a frame must then run, because a
 * pool makes its copies when it starts, not when it is added. Rings are keyed by the template's
 * identity, and the tests look into them directly. Some requests go to the pool itself, others
 * through static calls that find the current pool, or cope without one.
 */
#include <string>

#include "runtime/core/Log.h"
#include "runtime/core/TypeRegistry.h"
#include "tests/world/WorldTest.h"
#include "world/AutoDestroy.h"
#include "world/SpawnSystemHelper.h"

namespace {

/// Counts the callbacks of a pooled copy.
class Probe final : public rt::Behaviour {
public:
    // Counted apart because awake runs once, at the first activation, while onEnable runs at each
    // change from inactive to active. Together they tell a new copy from a reused one.
    int awakes = 0, enables = 0;
    void awake() override { ++awakes; }
    void onEnable() override { ++enables; }
};

class Pool : public WorldTest {
protected:
    void SetUp() override {
        // Registered before any copy is made, since the template's JSON names its behaviour by
        // this string.
        rt::TypeRegistry::global().add<Probe>("Probe");
        spark = &makeTemplate("Effects/Spark", R"({"name": "Spark", "rotation": [0, 0, 30], "behaviours": [{"type": "Probe"}]})");
        pool = &world.create("Pool").add<SpawnSystemHelper>();
        // The two lists run in parallel: entry 0 here goes with entry 0 of the times, so the pool
        // makes three sparks. Both are filled before the frame in which the pool starts and reads
        // them.
        pool->objectsToPreload = {{spark}};
        pool->objectsToPreloadTimes = {3};
        frames(1);
    }
    // Builds the text by which the pool's log lines name a template: its path, then its identity
    // in brackets.
    static std::string described(const rt::Template& t) {
        return t.resourcePath() + " (ID:" + std::to_string(SpawnSystemHelper::identity(t)) + ")";
    }

    const rt::Template* spark = nullptr;
    SpawnSystemHelper* pool = nullptr;
};

TEST_F(Pool, MakesCopiesOnceInactiveWithoutRunningTheirCallbacks) {
    ASSERT_TRUE(SpawnSystemHelper::AllObjectsLoaded());
    const auto& copies = pool->instantiatedObjects.at(SpawnSystemHelper::identity(*spark));
    ASSERT_EQ(copies.size(), 3u);
    for (const rt::EntityRef& copy : copies) {
        ASSERT_TRUE(copy);
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->parent(), nullptr);
        // The template gives no position, so this one is the pool's parking place for unused
        // copies. The rotation below does come from the template.
        EXPECT_EQ(copy->position(), rt::Vec3(0, 100, 0));
        EXPECT_FLOAT_EQ(copy->eulerAngles().z, 30) << "the template's rotation";
        EXPECT_EQ(copy->get<Probe>()->awakes, 0) << "created at first activation only";
    }
}

TEST_F(Pool, HandsOutCopiesInARingWhetherBusyOrNot) {
    // With three copies, the four calls take places 0, 1, 2 and then 0 again. The third call
    // advances the ring too, although it leaves its copy inactive.
    rt::Entity* first = pool->GetNextObject({spark}, true);
    rt::Entity* second = pool->GetNextObject({spark}, rt::Vec2{4, 5}, true);
    rt::Entity* third = pool->GetNextObject({spark}, false);
    rt::Entity* again = pool->GetNextObject({spark}, true);

    ASSERT_TRUE(first && second && third);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_EQ(again, first) << "the ring wraps although the first copy is still active";
    EXPECT_EQ(second->position(), rt::Vec3(4, 5, 0));
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(third->activeSelf()) << "handed out without activating";
    EXPECT_EQ(first->get<Probe>()->awakes, 1);
    EXPECT_EQ(first->get<Probe>()->enables, 1) << "reusing a busy copy does not restart it";

    // The ring already exists with three copies, so one more makes four; preloading does not start
    // it afresh.
    pool->PreloadObject({spark}, 1);
    EXPECT_EQ(pool->instantiatedObjects.at(SpawnSystemHelper::identity(*spark)).size(), 4u) << "preloading again adds to the ring";
}

TEST_F(Pool, UnpreloadedTemplatesYieldNothingAndNameThemselves) {
    const rt::Template& smoke = makeTemplate("Effects/Smoke", R"({"name": "Smoke"})");
    rt::LogCapture log;

    // Both overloads give null for a template without a ring rather than making an instance on the
    // spot, so callers of GetNextObject must check the result. Spawn differs in this.
    EXPECT_EQ(pool->GetNextObject({&smoke}, true), nullptr);
    EXPECT_EQ(pool->GetNextObject({&smoke}, rt::Vec2{1, 1}, true), nullptr);
    pool->UnloadObjects({&smoke});

    EXPECT_TRUE(log.contains(rt::LogLevel::Error,
                             "[CFX_SpawnSystem.GetNextPoolObject()] Object hasn't been preloaded: " + described(smoke)));
    EXPECT_TRUE(log.contains(rt::LogLevel::Warning,
                             "[CFX_SpawnSystem.removeObjectsFromPool()] There aren't any preloaded object for: " + described(smoke)));
    EXPECT_NE(SpawnSystemHelper::identity(smoke), SpawnSystemHelper::identity(*spark));
}

TEST_F(Pool, UnloadingDestroysEveryCopyAndForgetsTheRing) {
    // Taken by value, because unloading erases the ring and a reference into it would dangle. The
    // refs can still be tested after their entities are gone, which plain pointers could not.
    const std::vector<rt::EntityRef> copies = pool->instantiatedObjects.at(SpawnSystemHelper::identity(*spark));
    pool->UnloadObjects({spark});
    frames(1);

    for (const rt::EntityRef& copy : copies) EXPECT_FALSE(copy);
    EXPECT_TRUE(pool->instantiatedObjects.empty());
    // The cursor has to go along with the ring, or an entry would outlive the copies it counts
    // through.
    EXPECT_TRUE(pool->poolCursors.empty());
    rt::LogCapture log;
    EXPECT_EQ(pool->GetNextObject({spark}, true), nullptr);
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "Object hasn't been preloaded: " + described(*spark)));
}

TEST_F(Pool, ASecondPoolWarnsAndTakesOver) {
    rt::LogCapture log;
    // No frame runs before the checks, so the warning and the takeover both happen while the
    // behaviour is being added, ahead of its start.
    auto& newer = world.create("Pool 2").add<SpawnSystemHelper>();

    EXPECT_TRUE(log.contains(rt::LogLevel::Warning, "CFX_SpawnSystem: There should only be one instance of CFX_SpawnSystem per Scene!"));
    EXPECT_EQ(SpawnSystemHelper::instance, &newer);
}

TEST_F(Pool, PooledEffectsEndByDeactivatingAndComeBackFresh) {
    const rt::Template& hit = makeTemplate("Effects/Hit", R"({"name": "Hit",
        "behaviours": [{"type": "AutoDestroy", "onlyDisactive": true, "destroyAfterTime": 0.5}]})");
    // The pool has already started, so the copy is made at once and can be asked for on the next
    // line.
    pool->PreloadObject({&hit}, 1);
    rt::Entity* copy = pool->GetNextObject({&hit}, true);
    ASSERT_NE(copy, nullptr);

    // The two waits straddle the 0.5 s lifetime: 24 frames reach 0.4 s, and 12 more reach 0.6 s.
    seconds(0.4f);
    EXPECT_TRUE(copy->activeSelf());
    seconds(0.2f);
    EXPECT_FALSE(copy->activeSelf());

    // A ring of one must give the same copy back. It is then 1 s since the first activation, so a
    // timer that had not restarted would already have switched it off at the next check.
    ASSERT_EQ(pool->GetNextObject({&hit}, true), copy);
    seconds(0.4f);
    EXPECT_TRUE(copy->activeSelf()) << "each activation starts a new wait";
    seconds(0.2f);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->destroyed());
}

// What a level map makes wakes before the scene's pool: its requests wait for the pool to start.
TEST_F(Pool, RequestsMadeBeforeThePoolAreMetWhenItStarts) {
    const rt::Template& dust = makeTemplate("Effects/Dust", R"({"name": "Dust"})");
    const rt::Template& smoke = makeTemplate("Effects/Smoke", R"({"name": "Smoke"})");
    // Removes the fixture's pool so that no current instance is left; the frame after it lets the
    // destruction take effect.
    world.destroy(pool->entity());
    frames(1);
    ASSERT_EQ(SpawnSystemHelper::instance, nullptr);
    // With no pool to serve it, the request is kept. The later one for five of the same template
    // is dropped, so the ring ends with 2 copies, not 5 or 7.
    SpawnSystemHelper::Preload({&dust}, 2);
    auto& later = world.create("Pool").add<SpawnSystemHelper>();
    SpawnSystemHelper::Preload({&dust}, 5);  // awake but not started: waits too, and adds nothing
    frames(1);
    EXPECT_EQ(later.instantiatedObjects.at(SpawnSystemHelper::identity(dust)).size(), 2u);
    SpawnSystemHelper::Preload({&smoke}, 1);  // once started, at once
    EXPECT_EQ(later.instantiatedObjects.at(SpawnSystemHelper::identity(smoke)).size(), 1u);
}

// What an attack hands out and gives back: a pool copy goes back inactive, anything else is destroyed.
TEST_F(Pool, SpawnTakesFromTheRingAndRetireGivesBack) {
    // The spark has a ring, so this copy comes from it and stays asleep until the caller activates
    // it.
    rt::Entity* copy = SpawnSystemHelper::Spawn(world, {spark}, {2, 3, 0}, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf()) << "left inactive for the caller's set-up";
    EXPECT_EQ(copy->position().xy(), (rt::Vec2{2, 3}));
    copy->setActive(true);
    SpawnSystemHelper::Retire(*copy);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->destroyed());

    // Never preloaded, so Spawn makes a fresh instance where GetNextObject would give null.
    // Belonging to no ring also decides its end: Retire destroys it instead of putting it to
    // sleep.
    const rt::Template& loose = makeTemplate("Effects/Loose", R"({"name": "Loose", "behaviours": [{"type": "Probe"}]})");
    rt::Entity* made = SpawnSystemHelper::Spawn(world, {&loose}, {}, false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->get<Probe>()->awakes, 0) << "no ring: a new instance, still asleep";
    made->setActive(true);
    EXPECT_EQ(made->get<Probe>()->awakes, 1);
    // Taken before retiring, because the plain pointer must not be used once the entity is
    // destroyed.
    const rt::EntityRef ref = made->ref();
    SpawnSystemHelper::Retire(*made);
    frames(1);
    EXPECT_FALSE(ref);
}

}  // namespace
