// The shipped levels simulated as the headless runner plays them: the level scene with its menus,
// the character driven by the scripted run that reaches the flag. One benchmark iteration is one
// frame; the run's whole length is measured, intro and finish included.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/ScriptedLevel.h"

namespace {

void playLevel(benchmark::State& state, const char* scene, const char* script) {
    ScriptedLevel level(scene, script);
    if (!level.error().empty()) {
        state.SkipWithError(level.error().c_str());
        return;
    }
    const long allocationsBefore = allocationCount();
    for (auto _ : state) level.step();
    state.counters["allocs/frame"] =
        static_cast<double>(allocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}

// Each run reaches its level's flag within its frames.
void BM_PlayLevel1(benchmark::State& state) { playLevel(state, "Level 1", "tests/level-data/level1-finish.input"); }
BENCHMARK(BM_PlayLevel1)->Iterations(2300)->Unit(benchmark::kMicrosecond);

void BM_PlayLevel3(benchmark::State& state) { playLevel(state, "Level 3", "tests/level-data/mainmenu/level3-finish.input"); }
BENCHMARK(BM_PlayLevel3)->Iterations(1400)->Unit(benchmark::kMicrosecond);

}  // namespace
