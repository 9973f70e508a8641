// The shipped levels simulated as the headless runner plays them: the level scene with its menus,
// the character driven by the scripted run that reaches the flag. One benchmark iteration is one
// frame; the run's whole length is measured, intro and finish included. Every frame after the
// level's first should allocate nothing: the label names the frames that did, with their counts
// (a frame that wrote to the store is marked "store": the store is flushed between frames, as the
// program does within seconds of a write, untimed).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "bench/support/AllocationCounter.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/data/LayerFile.h"
#include "runtime/data/SceneManager.h"
#include "runtime/input/Input.h"
#include "runtime/input/InputScript.h"
#include "runtime/physics/Physics.h"
#include "runtime/store/PrefsStore.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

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
    static const bool registered = [] {
        std::string error;
        rt::Assets::setRoot(PLATFORMER_ASSETS_DIR);
        rt::loadLayerFile(rt::Assets::path("layers.json"), error);
        app::registerAllBehaviours();
        return true;
    }();
    (void)registered;
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / ("level-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saves);
    rt::PrefsStore::open(saves);
    {
        rt::World world;
        std::string error;
        rt::Input& input = world.addSystem(std::make_unique<rt::Input>());
        std::optional<rt::InputScript> moves = rt::InputScript::load(std::string(PLATFORMER_SOURCE_DIR) + "/" + script, error);
        if (!moves) {
            state.SkipWithError(error.c_str());
            return;
        }
        input.play(std::move(*moves));
        rt::Physics& physics = world.addSystem(std::make_unique<rt::Physics>());
        physics.loadLayerMatrix(rt::Assets::path("layers.json"), error);
        world.addSystem(rt::Audio::create(true));
        rt::SceneManager& scenes = world.addSystem(std::make_unique<rt::SceneManager>());
        if (!scenes.loadList(&error) || !(error = scenes.loadSceneNow(world, scene)).empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        std::vector<AllocatingFrame> allocating;
        allocating.reserve(static_cast<size_t>(state.max_iterations));
        rt::PrefsStore& store = rt::PrefsStore::instance();
        for (auto _ : state) {
            if (store.hasUnsavedChanges()) {
                state.PauseTiming();
                store.save();
                state.ResumeTiming();
            }
            const long before = allocationCount();
            world.step(kFrame);
            const long made = allocationCount() - before;
            if (made > 0) allocating.push_back({world.time().frameCount, made, store.hasUnsavedChanges()});
        }
        reportAllocations(state, allocating);
    }
    rt::PrefsStore::close();
    std::filesystem::remove_all(saves);
}

// Each run reaches its level's flag within its frames.
void BM_PlayLevel1(benchmark::State& state) { playLevel(state, "Level 1", "tests/level-data/level1-finish.input"); }
BENCHMARK(BM_PlayLevel1)->Iterations(2300)->Unit(benchmark::kMicrosecond);

void BM_PlayLevel3(benchmark::State& state) { playLevel(state, "Level 3", "tests/level-data/mainmenu/level3-finish.input"); }
BENCHMARK(BM_PlayLevel3)->Iterations(1400)->Unit(benchmark::kMicrosecond);

}  // namespace
