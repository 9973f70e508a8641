#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <box2d/b2_world.h>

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
// As long as the mover casts it: a descent of up to 45 degrees within one step, and two skins.
constexpr float kDownhillProbe = 2 * kSkin + kStepX;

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

/// The rays that one walking Move casts on flat ground: the downhill probe from the trailing corner,
/// four sideways rays, and four rays down from where the box will be (the first finds the floor and
/// shortens the others to the skin). Calls cast(origin, direction, length) for each.
template <class F> void raysOfAMove(const Controller2D& mover, float dir, F&& cast) {
    const RaycastOrigins& o = mover.raycastOrigins;
    cast(dir > 0 ? o.bottomLeft : o.bottomRight, rt::Vec2{0, -1}, kDownhillProbe);
    const rt::Vec2 leading = dir > 0 ? o.bottomRight : o.bottomLeft;
    for (int i = 0; i < 4; ++i)
        cast(leading + rt::Vec2{0, mover.horizontalRaySpacing * static_cast<float>(i)}, rt::Vec2{dir, 0}, kStepX + kSkin);
    for (int i = 0; i < 4; ++i)
        cast(o.bottomLeft + rt::Vec2{mover.verticalRaySpacing * static_cast<float>(i) + kStepX * dir, 0}, rt::Vec2{0, -1},
             i == 0 ? -kStepY + kSkin : kSkin);
}

/// The same rays through the project's physics layer.
void PhysicsRaysOfAMove(benchmark::State& state) {
    Level level;
    std::vector<rt::RaycastHit> hits;
    int frame = 0;
    for (auto _ : state) {
        const float dir = (frame++ & 1) ? -1.0f : 1.0f;
        level.mover->UpdateRaycastOrigins();
        raysOfAMove(*level.mover, dir, [&](rt::Vec2 origin, rt::Vec2 direction, float length) {
            level.physics.raycastAll(origin, direction, length, level.mover->collisionMask, hits);
        });
        benchmark::DoNotOptimize(hits.data());
        level.mover->entity().translate({kStepX * dir, 0, 0});  // the Move's own translate
    }
    state.counters["casts_per_move"] = 9;
}
BENCHMARK(PhysicsRaysOfAMove);

// Every fixture along a ray, as a mover needs them.
struct AllHits final : b2RayCastCallback {
    int count = 0;
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override {
        ++count;
        return 1;
    }
};

/// The same rays straight through b2World::RayCast, the cost the mover is measured against.
void Box2DRaysOfAMove(benchmark::State& state) {
    Level level;
    b2World& world = level.physics.box2d();
    int frame = 0;
    for (auto _ : state) {
        const float dir = (frame++ & 1) ? -1.0f : 1.0f;
        level.mover->UpdateRaycastOrigins();
        AllHits hits;
        raysOfAMove(*level.mover, dir, [&](rt::Vec2 origin, rt::Vec2 direction, float length) {
            const rt::Vec2 end = origin + direction * length;
            world.RayCast(&hits, {origin.x, origin.y}, {end.x, end.y});
        });
        benchmark::DoNotOptimize(hits.count);
        level.mover->entity().translate({kStepX * dir, 0, 0});
    }
    state.counters["casts_per_move"] = 9;
}
BENCHMARK(Box2DRaysOfAMove);

}  // namespace
