/*
 * Times the core of the runtime in three parts: stepping a world full of small behaviours,
 * starting and resuming coroutines, and finding a component through an interface. Each benchmark
 * builds its world before its timed loop, so construction is not measured. The two lookup
 * benchmarks search the same kind of entity, which makes their figures comparable.
 */
#include <benchmark/benchmark.h>

#include "runtime/core/World.h"

namespace {

// A behaviour with every per-frame hook, doing a little work in each.
class Ticker : public rt::Behaviour {
public:
    float value = 0;
    void update() override { value += time().deltaTime; }
    // The decay bounds the value: with 1/60 from update and 0.001 from one fixed update each
    // frame, it levels off near 17.7 instead of growing with the iteration count.
    void lateUpdate() override { value *= 0.999f; }
    void fixedUpdate() override { value += 0.001f; }
};

void EmptyFrame10kEntities3Behaviours(benchmark::State& state) {
    rt::World world;
    for (int i = 0; i < 10000; ++i) {
        rt::Entity& e = world.create("e");
        e.add<Ticker>();
        e.add<Ticker>();
        e.add<Ticker>();
    }
    world.step(1 / 60.f);
    for (auto _ : state) world.step(1 / 60.f);
    state.SetLabel("30,000 behaviours, one physics step each frame");
}
BENCHMARK(EmptyFrame10kEntities3Behaviours)->Unit(benchmark::kMicrosecond);

class Waiter : public rt::Behaviour {
public:
    // Never finishes, so one start serves all iterations; once() ends at its first resume.
    rt::Routine loop() {
        for (;;) co_await rt::nextFrame();
    }
    rt::Routine once() { co_await rt::nextFrame(); }
};

void Start10kRoutines(benchmark::State& state) {
    rt::World world;
    Waiter& w = world.create("w").add<Waiter>();
    for (auto _ : state) {
        // Only creating and starting are timed; the untimed step drains the 10,000, so they do not
        // pile up between iterations.
        for (int i = 0; i < 10000; ++i) w.startRoutine(w.once());
        state.PauseTiming();
        world.step(1 / 60.f);  // they end here
        state.ResumeTiming();
    }
}
BENCHMARK(Start10kRoutines)->Unit(benchmark::kMicrosecond);

void Resume10kRoutines(benchmark::State& state) {
    rt::World world;
    Waiter& w = world.create("w").add<Waiter>();
    for (int i = 0; i < 10000; ++i) w.startRoutine(w.loop());
    // The scheduler runs without the rest of a world step, so the frame number has to be moved on
    // by hand after each pass.
    for (auto _ : state) world.scheduler().runDue(), world.time().frameCount++;
    state.SetLabel("one resume of each of 10,000 waiting Routines");
}
BENCHMARK(Resume10kRoutines)->Unit(benchmark::kMicrosecond);

// An entity as the levels have them: a few behaviours, the one asked for through an interface last.
struct ITarget {
    virtual ~ITarget() = default;
    virtual int hit() = 0;
};
class Sprite : public rt::Behaviour {};
class Body : public rt::Behaviour {};
class Shape : public rt::Behaviour {};
class Enemy final : public rt::Behaviour, public ITarget {
public:
    int hit() override { return 1; }
};

rt::Entity& typicalEntity(rt::World& world) {
    rt::Entity& e = world.create("e");
    e.add<Sprite>();
    e.add<Body>();
    e.add<Shape>();
    e.add<Enemy>();
    return e;
}

void ComponentLookupThroughInterface(benchmark::State& state) {
    rt::World world;
    const rt::Entity& e = typicalEntity(world);
    for (auto _ : state) benchmark::DoNotOptimize(e.get<ITarget>());
    state.SetLabel("Entity::get, the fourth of four behaviours");
}
BENCHMARK(ComponentLookupThroughInterface);

// The same search as dynamic_cast makes it, for comparison in one run.
void ComponentLookupByDynamicCast(benchmark::State& state) {
    rt::World world;
    const rt::Entity& e = typicalEntity(world);
    for (auto _ : state) {
        ITarget* found = nullptr;
        // ITarget is unrelated to Behaviour, so each cast is resolved at run time: it gives null
        // for Sprite, Body and Shape and succeeds on Enemy, the fourth.
        for (const auto& b : e.behaviours())
            if ((found = dynamic_cast<ITarget*>(b.get()))) break;
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel("dynamic_cast over the same four behaviours");
}
BENCHMARK(ComponentLookupByDynamicCast);

}  // namespace
