// The shipped levels simulated as the headless runner plays them: the level scene with its menus,
// the character driven by the scripted run that reaches the flag. One benchmark iteration is one
// frame; the run's whole length is measured, intro and finish included. Every frame after the
// level's first should allocate nothing: the label names the frames that did, with their counts
// (a frame that wrote to the store is marked "store": the store is saved between frames, as the
// program does within seconds of a write, untimed). The counters also give the level's load time and
// the wall time of its busiest frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/ScriptedLevel.h"
#include "runtime/store/PrefsStore.h"

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

struct AllocatingFrame {
    int64_t frame;
    long allocations;
    bool store;  // the store took a write in this frame
};

// Counters for every allocation after the level's first frame, and a label naming those frames.
void reportAllocations(benchmark::State& state, const std::vector<AllocatingFrame>& frames) {
    long total = 0, store = 0, count = 0;
    std::string label;
    for (const AllocatingFrame& f : frames) {
        if (f.frame <= 1) continue;
        ++count;
        total += f.allocations;
        if (f.store) store += f.allocations;
        label += (label.empty() ? "" : " ") + std::to_string(f.frame) + ":" + std::to_string(f.allocations) + (f.store ? "(store)" : "");
    }
    state.counters["allocs after frame 1"] = static_cast<double>(total);
    state.counters["allocating frames"] = static_cast<double>(count);
    state.counters["store allocs"] = static_cast<double>(store);
    state.SetLabel(label.empty() ? "no allocation after frame 1" : "allocating frames " + label);
}

void playLevel(benchmark::State& state, const char* scene, const char* script) {
    const Clock::time_point loading = Clock::now();
    ScriptedLevel level(scene, script);
    const double loadMicroseconds = microseconds(Clock::now() - loading);
    if (!level.error().empty()) {
        state.SkipWithError(level.error().c_str());
        return;
    }
    std::vector<AllocatingFrame> allocating;
    allocating.reserve(static_cast<size_t>(state.max_iterations));
    rt::PrefsStore& store = rt::PrefsStore::instance();
    double busiestMicroseconds = 0;  // after the level's first frame, which belongs to its loading
    int64_t busiestFrame = 0;
    for (auto _ : state) {
        if (store.hasUnsavedChanges()) {
            state.PauseTiming();
            store.save();
            state.ResumeTiming();
        }
        // The game's thread only: the store's writer commits on a thread of its own, off the frame.
        const long before = allocationCountOnThisThread();
        const Clock::time_point start = Clock::now();
        level.step();
        const double took = microseconds(Clock::now() - start);
        const int64_t frame = level.world().time().frameCount;
        if (frame > 1 && took > busiestMicroseconds) {
            busiestMicroseconds = took;
            busiestFrame = frame;
        }
        const long made = allocationCountOnThisThread() - before;
        if (made > 0) allocating.push_back({frame, made, store.hasUnsavedChanges()});
    }
    reportAllocations(state, allocating);
    state.counters["load ms"] = loadMicroseconds / 1000;
    state.counters["busiest frame us"] = busiestMicroseconds;
    state.counters["busiest frame"] = static_cast<double>(busiestFrame);
}

// Each run reaches its level's flag within its frames.
void BM_PlayLevel1(benchmark::State& state) { playLevel(state, "Level 1", "tests/level-data/level1-finish.input"); }
BENCHMARK(BM_PlayLevel1)->Iterations(2300)->Unit(benchmark::kMicrosecond);

// The fight: shooters, a thrower, a bomber and a caller with its minions.
void BM_PlayLevel2(benchmark::State& state) { playLevel(state, "Level 2", "tests/level-data/level2-finish.input"); }
BENCHMARK(BM_PlayLevel2)->Iterations(3300)->Unit(benchmark::kMicrosecond);

// The waves: the nest woken and broken, the arena's two groups, the key.
void BM_PlayLevel3(benchmark::State& state) { playLevel(state, "Level 3", "tests/level-data/level3-finish.input"); }
BENCHMARK(BM_PlayLevel3)->Iterations(4800)->Unit(benchmark::kMicrosecond);

// The mechanisms: springs, plates and gates, teleports, dark rooms, pulleys, pendulum and spinners,
// then the workshop: a gate, a barrel under a spinning bar, a laser turned onto a mirror.
void BM_PlayLevel4(benchmark::State& state) { playLevel(state, "Level 4", "tests/level-data/level4-finish.input"); }
BENCHMARK(BM_PlayLevel4)->Iterations(4600)->Unit(benchmark::kMicrosecond);

// The first boss: the arena, the dialogue, then the fight until the boss falls.
void BM_PlayLevel5(benchmark::State& state) { playLevel(state, "Level 5", "tests/level-data/level5-fight.input"); }
BENCHMARK(BM_PlayLevel5)->Iterations(6000)->Unit(benchmark::kMicrosecond);

void BM_PlayLevel6(benchmark::State& state) { playLevel(state, "Level 6", "tests/level-data/mainmenu/level6-finish.input"); }
BENCHMARK(BM_PlayLevel6)->Iterations(1700)->Unit(benchmark::kMicrosecond);

// Water and the air: swimmers, leaping fish, birds, the helicopter, fire balls and the cart.
void BM_PlayLevel7(benchmark::State& state) { playLevel(state, "Level 7", "tests/level-data/level7-finish.input"); }
BENCHMARK(BM_PlayLevel7)->Iterations(3020)->Unit(benchmark::kMicrosecond);

// The strange ones: spider, jumpers, hider, flame spirits and jets, turrets, popper, hanging monster,
// the tank, a snail and a blob.
void BM_PlayLevel8(benchmark::State& state) { playLevel(state, "Level 8", "tests/level-data/level8-finish.input"); }
BENCHMARK(BM_PlayLevel8)->Iterations(4400)->Unit(benchmark::kMicrosecond);

// Ground that gives way: planks, spiked blocks, ledges, phantom rows, the crates, the boulder, the plate;
// then the far shore: a grunt to stomp, ledges under a lane of shots, a mine in a ditch, a saw.
void BM_PlayLevel9(benchmark::State& state) { playLevel(state, "Level 9", "tests/level-data/level9-finish.input"); }
BENCHMARK(BM_PlayLevel9)->Iterations(4500)->Unit(benchmark::kMicrosecond);

// The end of the second world: the carts over the lake, its swimmers and fish, then the boar rider
// charging from wall to wall until it falls.
void BM_PlayLevel10(benchmark::State& state) { playLevel(state, "Level 10", "tests/level-data/level10-finish.input"); }
BENCHMARK(BM_PlayLevel10)->Iterations(4290)->Unit(benchmark::kMicrosecond);

// Into the volcanic land: lava pits, fire, crumbling ground, shooters, a thrower and a bomber.
void BM_PlayLevel11(benchmark::State& state) { playLevel(state, "Level 11", "tests/level-data/level11-finish.input"); }
BENCHMARK(BM_PlayLevel11)->Iterations(4500)->Unit(benchmark::kMicrosecond);

// The giants: the stone-throwing giant on its ledge, flame jets, and the lava drake's arena to its fall.
void BM_PlayLevel12(benchmark::State& state) { playLevel(state, "Level 12", "tests/level-data/level12-finish.input"); }
BENCHMARK(BM_PlayLevel12)->Iterations(7400)->Unit(benchmark::kMicrosecond);

// Mechanisms under pressure: plates, carts, a pulley, the forge arena and its key, the pendulum.
void BM_PlayLevel13(benchmark::State& state) { playLevel(state, "Level 13", "tests/level-data/level13-finish.input"); }
BENCHMARK(BM_PlayLevel13)->Iterations(5900)->Unit(benchmark::kMicrosecond);

// The road before the last boss: everything so far mixed, the drake over the field, the giant's arena.
void BM_PlayLevel14(benchmark::State& state) { playLevel(state, "Level 14", "tests/level-data/level14-finish.input"); }
BENCHMARK(BM_PlayLevel14)->Iterations(7980)->Unit(benchmark::kMicrosecond);

// The last level: the fire mountain's road and the flying bomber's fight, its bombs from the pool.
void BM_PlayLevel15(benchmark::State& state) { playLevel(state, "Level 15", "tests/level-data/level15-finish.input"); }
BENCHMARK(BM_PlayLevel15)->Iterations(7530)->Unit(benchmark::kMicrosecond);

}  // namespace
