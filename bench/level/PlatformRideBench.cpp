// A character riding the shipped moving platform to and fro, alone in a small world: what one
// frame of the platform and its rider costs, and whether a frame allocates once both are going.
// The level's own figure is level_bench's BM_PlayLevel6 (the scripted run rides two platforms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameSetup.h"
#include "bench/support/AllocationCounter.h"
#include "level/PlatformControllerNEW.h"
#include "player/Controller2D.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Layers.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/LayerFile.h"
#include "runtime/data/Template.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Physics.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// What every character's owner does each frame: a little gravity into whatever it stands on.
class Standing final : public rt::Behaviour {
public:
    void lateUpdate() override { entity().get<Controller2D>()->Move({0, -0.02f, 0}, false); }
};

void BM_RiderOnPlatform(benchmark::State& state) {
    std::string error;
    rt::Assets::setRoot(PLATFORMER_ASSETS_DIR);
    if (!rt::loadLayerFile(rt::Assets::path("layers.json"), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    app::registerAllBehaviours();
    rt::World world;
    world.addSystem(std::make_unique<rt::Physics>());
    const rt::Template* platform = rt::Template::find("Level/MovingPlatform", &error);
    if (!platform) {
        state.SkipWithError(error.c_str());
        return;
    }
    rt::Entity* lift = rt::instantiateOrLog(world, *platform, nullptr, rt::Vec3{0, 5, 0});
    if (!lift) {
        state.SkipWithError("Level/MovingPlatform did not build");
        return;
    }
    auto* controller = lift->get<PlatformControllerNEW>();
    controller->localWaypoints = {{0, 0, 0}, {4, 0, 0}};
    controller->waitTime = 0.2f;

    rt::Entity& rider = world.create("Rider");
    rider.setLayer(rt::Layers::index("Player"));
    rider.setPosition(rt::Vec2{0.3f, 5.25f + 0.7f});
    auto& box = rider.add<rt::BoxCollider2D>();
    box.size = {0.7f, 1.4f};
    box.refresh();
    rider.add<Controller2D>().collisionMask = rt::Layers::mask({"Ground", "Platform"});
    rider.add<Standing>();
    for (int i = 0; i < 120; ++i) world.step(kFrame);  // under way: a wait and a turn behind it

    const long before = allocationCountOnThisThread();
    for (auto _ : state) world.step(kFrame);
    state.counters["allocs"] = static_cast<double>(allocationCountOnThisThread() - before);
    state.counters["rider x"] = rider.position().x;
}
BENCHMARK(BM_RiderOnPlatform)->Unit(benchmark::kMicrosecond);

}  // namespace
