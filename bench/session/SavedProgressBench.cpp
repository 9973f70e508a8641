// The cost of reading saved progress, which every access goes to the store for.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/store/PrefsStore.h"
#include "session/GlobalValue.h"

namespace {

/// A store holding what a player who has played a while has saved.
void fillStore() {
    rt::PrefsStore::close();
    GlobalValue::SavedCoins(1234);
    GlobalValue::SaveLives(3);
    GlobalValue::Bullets(5);
    GlobalValue::UnlockAll();
    GlobalValue::UpgradeItemPower(UPGRADE_ITEM_TYPE::dartHoler, 2);
    for (int gun = 0; gun < 20; ++gun) GlobalValue::setGunBullet("gun" + std::to_string(gun), 99, 40);
}

void BM_SavedCoins(benchmark::State& state) {
    fillStore();
    for (auto _ : state) benchmark::DoNotOptimize(GlobalValue::SavedCoins());
}
BENCHMARK(BM_SavedCoins);

// Two reads: the darts and the capacity that clamps them.
void BM_Bullets(benchmark::State& state) {
    fillStore();
    for (auto _ : state) benchmark::DoNotOptimize(GlobalValue::Bullets());
}
BENCHMARK(BM_Bullets);

// A key made from the gun's identity.
void BM_GunBullet(benchmark::State& state) {
    fillStore();
    for (auto _ : state) benchmark::DoNotOptimize(GlobalValue::gunBullet("gun7", 99));
}
BENCHMARK(BM_GunBullet);

void BM_IsPicked(benchmark::State& state) {
    fillStore();
    GlobalValue::pickGun(GUNTYPE::typeA, "gun7");
    for (auto _ : state) benchmark::DoNotOptimize(GlobalValue::isPicked(GUNTYPE::typeA, "gun7"));
}
BENCHMARK(BM_IsPicked);

}  // namespace
