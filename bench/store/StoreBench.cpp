#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "bench/support/ScriptedLevel.h"
#include "runtime/store/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

// SQLite allocates through malloc, not operator new: count its allocations per thread as well.
thread_local long sqliteAllocations = 0;
sqlite3_mem_methods sqliteDefaults;

void* countedMalloc(int bytes) {
    ++sqliteAllocations;
    return sqliteDefaults.xMalloc(bytes);
}
void* countedRealloc(void* p, int bytes) {
    ++sqliteAllocations;
    return sqliteDefaults.xRealloc(p, bytes);
}

// Before SQLite's first use, which is after static initialisation.
const bool sqliteCounted = [] {
    sqlite3_config(SQLITE_CONFIG_GETMALLOC, &sqliteDefaults);
    sqlite3_mem_methods counted = sqliteDefaults;
    counted.xMalloc = countedMalloc;
    counted.xRealloc = countedRealloc;
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &counted) == SQLITE_OK;
}();

long allocationsOnThisThread() { return allocationCountOnThisThread() + sqliteAllocations; }

// A store on disk with as many keys as a well-played game saves.
class StoreOnDisk {
public:
    StoreOnDisk() : dir_(fs::temp_directory_path() / ("store-bench-" + std::to_string(getpid()))) {
        fs::remove_all(dir_);
        store_.emplace(dir_ / rt::PrefsStore::fileName);
        for (int i = 0; i < 300; ++i) store_->setInt("key" + std::to_string(i), i);
        store_->setInt("Coins", 100);
        store_->setFloat("dartHolerUpgradeItemPower", 2.0f);
        store_->save();
    }
    ~StoreOnDisk() {
        store_.reset();
        fs::remove_all(dir_);
    }
    rt::PrefsStore& operator*() { return *store_; }

private:
    fs::path dir_;
    std::optional<rt::PrefsStore> store_;
};

void ReadInt(benchmark::State& state) {
    StoreOnDisk store;
    for (auto _ : state) benchmark::DoNotOptimize((*store).getInt("Coins", 99999));
    state.SetLabel("one int among 302 keys");
}
BENCHMARK(ReadInt);

void ReadFloat(benchmark::State& state) {
    StoreOnDisk store;
    for (auto _ : state) benchmark::DoNotOptimize((*store).getFloat("dartHolerUpgradeItemPower"));
}
BENCHMARK(ReadFloat);

// What a flush point costs the frame that reaches it when one value changed.
void WriteIntAndSave(benchmark::State& state) {
    StoreOnDisk store;
    int coins = 0;
    const long allocationsBefore = allocationsOnThisThread();
    for (auto _ : state) {
        (*store).setInt("Coins", ++coins);
        (*store).save();
    }
    state.counters["allocs/save"] =
        static_cast<double>(allocationsOnThisThread() - allocationsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(WriteIntAndSave)->Unit(benchmark::kMicrosecond);

// Level 1 played to its flag as the program plays it, the store ticked after every frame, and a
// flush point twice a second (far more often than pauses and scene loads come): how long the
// frames that save take, and what they allocate on the game's thread, in all and in the store.
void ScriptedRunThatSaves(benchmark::State& state) {
    constexpr int framesPerSave = 30;
    ScriptedLevel level("Level 1", "tests/level-data/level1-finish.input");
    if (!level.error().empty()) {
        state.SkipWithError(level.error().c_str());
        return;
    }
    rt::PrefsStore& store = rt::PrefsStore::instance();
    store.setInt("Attempt", 0);  // a key's first write allocates its entry, in whichever frame
    using Clock = std::chrono::steady_clock;
    double slowestFrame = 0, slowestSavingFrame = 0, savingSeconds = 0;
    long saves = 0, frameAllocations = 0, storeAllocations = 0;
    int frame = 0;
    for (auto _ : state) {
        const bool saving = ++frame % framesPerSave == 0;
        const long frameStart = allocationsOnThisThread();
        const Clock::time_point start = Clock::now();
        level.step();
        const long storeStart = allocationsOnThisThread();
        if (saving) {
            store.setInt("Attempt", frame);  // a change for the flush to write
            store.save();
        }
        store.tick(level.world().time().unscaledTime);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        slowestFrame = std::max(slowestFrame, seconds);
        if (!saving) continue;
        ++saves;
        savingSeconds += seconds;
        slowestSavingFrame = std::max(slowestSavingFrame, seconds);
        frameAllocations += allocationsOnThisThread() - frameStart;
        storeAllocations += allocationsOnThisThread() - storeStart;
    }
    const double perSave = saves ? 1.0 / static_cast<double>(saves) : 0;
    state.counters["slowest frame ms"] = slowestFrame * 1e3;
    state.counters["slowest saving frame ms"] = slowestSavingFrame * 1e3;
    state.counters["saving frame us"] = savingSeconds * 1e6 * perSave;
    state.counters["allocs/saving frame"] = static_cast<double>(frameAllocations) * perSave;
    state.counters["store allocs/save"] = static_cast<double>(storeAllocations) * perSave;
}
BENCHMARK(ScriptedRunThatSaves)->Iterations(2300)->Unit(benchmark::kMicrosecond);

}  // namespace
