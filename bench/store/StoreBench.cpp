#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "runtime/store/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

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

// What a flush point costs when one value changed (a synced transaction on this disk).
void WriteIntAndSave(benchmark::State& state) {
    StoreOnDisk store;
    int coins = 0;
    for (auto _ : state) {
        (*store).setInt("Coins", ++coins);
        (*store).save();
    }
}
BENCHMARK(WriteIntAndSave)->Unit(benchmark::kMicrosecond);

}  // namespace
