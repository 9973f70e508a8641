// The first boss's level as the fight script plays it, its boss held to one attack: one benchmark
// iteration is one frame while that attack runs (the frames between its runs go by untimed), with
// the allocations those frames made.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/ScriptedLevel.h"
#include "bosses/BOSS_1.h"
#include "bosses/Boss1AttackOrder.h"
#include "runtime/core/World.h"

namespace {

constexpr int kGiveUpFrames = 60 * 120;

void fightDuring(benchmark::State& state, Attacks attack, bool BOSS_1::*flag) {
    ScriptedLevel level("Level 5", "tests/level-data/level5-fight.input");
    auto* order = level.error().empty() ? level.world().findObjectOfType<Boss1AttackOrder>() : nullptr;
    auto* boss = order ? level.world().findObjectOfType<BOSS_1>() : nullptr;
    if (!boss) {
        state.SkipWithError(level.error().empty() ? "no boss in Level 5" : level.error().c_str());
        return;
    }
    order->attackOrders = {{0.2f, 0.2f, {attack}}};
    boss->health = boss->currentHealth = 1 << 30;  // the fight outlasts the measurement
    long allocations = 0;
    int waited = 0;
    for (auto _ : state) {
        state.PauseTiming();
        while (!(boss->*flag) && waited < kGiveUpFrames) {
            level.step();
            ++waited;
        }
        state.ResumeTiming();
        if (waited >= kGiveUpFrames) {
            state.SkipWithError("the attack never started");
            break;
        }
        const long before = allocationCount();
        level.step();
        allocations += allocationCount() - before;
    }
    state.counters["allocs per frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_BossTornado(benchmark::State& state) { fightDuring(state, Attacks::TornadoAttack, &BOSS_1::isTornadoAttacking); }
BENCHMARK(BM_BossTornado)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_BossFallingObjects(benchmark::State& state) {
    fightDuring(state, Attacks::FallingObjAttack, &BOSS_1::isFallingObjectAttack);
}
BENCHMARK(BM_BossFallingObjects)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
