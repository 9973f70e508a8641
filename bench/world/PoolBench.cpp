#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AllocationCounter.h"
#include "runtime/anim/AnimRegistration.h"
#include "runtime/anim/Animator.h"
#include "runtime/anim/AnimatorController.h"
#include "runtime/core/World.h"
#include "runtime/data/Template.h"
#include "runtime/render/RenderRegistration.h"
#include "session/SessionRegistration.h"
#include "world/SpawnSystemHelper.h"
#include "world/WorldRegistration.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCopies = 48;  // a copy comes round every 12 frames, after its 9-frame clip
constexpr int kSpawnsPerFrame = 4;  // a busy firefight: hits, dust and sparks

// A pooled hit effect as levels use it: a sprite played by an animator that switches it off when
// its clip ends, with a timed safety switch-off behind it. The controller is made in memory and
// handed to the copies after preloading.
const char* kHit = R"({"name": "Hit", "behaviours": [
    {"type": "SpriteRenderer", "sprite": "effects/hit_0"},
    {"type": "Animator"},
    {"type": "AnimDisableAuto", "clipName": "hit"},
    {"type": "AutoDestroy", "onlyDisactive": true, "destroyAfterTime": 1}]})";

void registerOnce() {
    static const bool done = [] {
        rt::registerRenderBehaviours();
        rt::registerAnimBehaviours();
        registerSessionBehaviours();
        registerWorldBehaviours();
        return true;
    }();
    (void)done;
}

void SpawnFromPreloadedPool(benchmark::State& state) {
    registerOnce();
    const auto controller = rt::AnimatorController::parse(
        rt::Json::parse(R"({"states": [{"name": "Hit", "clip": "effects/hit"}]})"), "anim/bench-hit", "bench-hit.json");
    const auto hit = rt::Template::fromJson("Effects/Hit", rt::Json::parse(kHit));
    rt::World world;  // made after what its animators point at, so it goes first
    auto& pool = world.create("Pool").add<SpawnSystemHelper>();
    pool.PreloadObject({hit.get()}, kCopies);
    for (const rt::EntityRef& copy : pool.instantiatedObjects.at(SpawnSystemHelper::identity(*hit)))
        if (auto* animator = copy->get<rt::Animator>()) animator->controller = controller.get();

    int spawned = 0, restarted = 0;
    const auto frame = [&] {
        for (int i = 0; i < kSpawnsPerFrame; ++i, ++spawned) {
            rt::Entity* copy = pool.GetNextObject({hit.get()}, rt::Vec2{static_cast<float>(spawned % 40), 1}, false);
            if (!copy) continue;
            if (!copy->activeSelf()) ++restarted;  // it ended itself since it last showed
            copy->setActive(true);
        }
        world.step(kFrame);
    };
    for (int i = 0; i < 600; ++i) frame();  // every copy has been shown many times

    const long before = allocationCount();
    restarted = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before) / static_cast<double>(frames));
    state.counters["restarted_per_frame"] = benchmark::Counter(static_cast<double>(restarted) / static_cast<double>(frames));
    state.SetLabel("48 pooled hit effects, 4 spawned per frame");
}
BENCHMARK(SpawnFromPreloadedPool)->Unit(benchmark::kMicrosecond);

}  // namespace
