#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "player/Controller2D.h"
#include "player/PlayerRegistration.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/PhysicsRegistration.h"

namespace {

constexpr int kTiles = 2000;
constexpr int kTilesPerRow = 500;
constexpr float kRowGap = 3;     // world units between the rows of tiles
constexpr float kStepX = 0.05f;  // a frame of running at 3 units per second
constexpr float kStepY = -0.01f; // a frame of gravity on the ground
constexpr float kSkin = RaycastController::skinWidth;

// A level of 2,000 one-unit tiles in four long rows, and a character walking back and forth on
// the lowest row, resting on it.
struct Level {
    rt::World world;
    rt::Physics& physics;
    Controller2D* mover = nullptr;

    Level() : physics(world.addSystem(std::make_unique<rt::Physics>())) {
        rt::registerPhysicsBehaviours();
        registerPlayerBehaviours();
        for (int i = 0; i < kTiles; ++i) {
            rt::Entity& tile = world.create("tile");
            tile.setPosition(rt::Vec2{static_cast<float>(i % kTilesPerRow) + 0.5f,
                                      static_cast<float>(i / kTilesPerRow) * kRowGap});
            tile.add<rt::BoxCollider2D>();
        }
        rt::Entity& hero = world.create("hero");
        hero.setPosition(rt::Vec2{100.3f, 1.0f});
        rt::BoxCollider2D& box = hero.add<rt::BoxCollider2D>();
        box.size = {0.6f, 1.0f};
        box.refresh();
        mover = &hero.add<Controller2D>();
        mover->collisionMask = rt::LayerMask::all();
        world.step(1 / 60.f);
        for (int i = 0; i < 10; ++i) mover->Move({0, kStepY, 0}, false);  // settle on the floor
    }
};

/// One frame of walking: right on even frames, left on odd ones, so the box stays in place.
void ControllerMove(benchmark::State& state) {
    Level level;
    int frame = 0;
    int casts = 0;
    for (auto _ : state) {
        const float dir = (frame++ & 1) ? -1.0f : 1.0f;
        level.mover->Move({kStepX * dir, kStepY, 0}, false);
        casts = level.mover->castsLastMove();
        benchmark::DoNotOptimize(level.mover->collisions.below);
    }
    state.counters["casts_per_move"] = casts;
}
BENCHMARK(ControllerMove);

/// The rays that one walking Move casts on flat ground, straight through Physics: the downhill probe
/// from the trailing corner, four sideways rays, and four rays down from where the box will be
/// (the first finds the floor and shortens the others to the skin).
void RawCastsOfAMove(benchmark::State& state) {
    Level level;
    std::vector<rt::RaycastHit> hits;
    int frame = 0;
    for (auto _ : state) {
        const float dir = (frame++ & 1) ? -1.0f : 1.0f;
        level.mover->UpdateRaycastOrigins();
        const RaycastOrigins& o = level.mover->raycastOrigins;
        const rt::LayerMask mask = level.mover->collisionMask;
        const rt::Vec2 trailing = dir > 0 ? o.bottomLeft : o.bottomRight;
        const rt::Vec2 leading = dir > 0 ? o.bottomRight : o.bottomLeft;
        level.physics.raycastAll(trailing, {0, -1}, 1e4f, mask, hits);
        for (int i = 0; i < 4; ++i)
            level.physics.raycastAll(leading + rt::Vec2{0, level.mover->horizontalRaySpacing * static_cast<float>(i)},
                                     {dir, 0}, kStepX + kSkin, mask, hits);
        for (int i = 0; i < 4; ++i)
            level.physics.raycastAll(
                o.bottomLeft + rt::Vec2{level.mover->verticalRaySpacing * static_cast<float>(i) + kStepX * dir, 0},
                {0, -1}, i == 0 ? -kStepY + kSkin : kSkin, mask, hits);
        benchmark::DoNotOptimize(hits.data());
        level.mover->entity().translate({kStepX * dir, 0, 0});  // the Move's own translate
    }
    state.counters["casts_per_move"] = 9;
}
BENCHMARK(RawCastsOfAMove);

}  // namespace
