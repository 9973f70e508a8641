/*
 * Times the physics layer's queries and steps on a fixed tile level, and sets several of them
 * beside plain Box2D calls on the same kind of world. Each benchmark builds its own level and runs
 * its first step before the timed loop, except the loading one, which builds a new world in every
 * iteration. The query benchmarks walk a counter through Level::spot so that successive casts land
 * in different places, then report the time per cast through SetCastRate. The step benchmarks at
 * the end time whole frames, with and without moving bodies, and compare separate tile entities
 * with one entity that carries them all.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/CircleCollider2D.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/Rigidbody2D.h"

namespace {

constexpr int kTiles = 2000;
// 2,000 tiles at 500 a row give four rows. Level::spot has that 4 written out, so it must change
// together with these two constants.
constexpr int kTilesPerRow = 500;
constexpr float kRowGap = 3;  // world units between the rows of tiles
constexpr float kRay = 0.2f;  // a mover's short ground probe

// A level of 2,000 static one-unit tiles in four long rows, like a big tile map.
struct Level {
    rt::World world;
    // Refers to the system that the world owns. It is declared after world because its initialiser
    // calls world.addSystem.
    rt::Physics& physics;
    Level() : physics(world.addSystem(std::make_unique<rt::Physics>())) {
        for (int i = 0; i < kTiles; ++i) {
            rt::Entity& tile = world.create("tile");
            // The half puts tile edges on whole numbers: tile 501 is centred at (1.5, 3) and spans
            // x from 1 to 2, with its top at 3.5.
            tile.setPosition(rt::Vec2{static_cast<float>(i % kTilesPerRow) + 0.5f, static_cast<float>(i / kTilesPerRow) * kRowGap});
            tile.add<rt::BoxCollider2D>();
        }
        // Colliders are registered in the first step, so without this one the queries would search
        // an empty level.
        world.step(1 / 60.f);
    }
    // Where a character would stand: walking along the rows, just above a tile top.
    static rt::Vec2 spot(int n) {
        // x runs from 1.13 to 498.13, which keeps probes 0.3 to either side over the row. The row
        // changes every 7 calls: n = 10 gives x = 11.13 in row 1, at y = 3.6, which is 0.1 above
        // the tile tops.
        return {static_cast<float>(n % (kTilesPerRow - 2)) + 1.13f, static_cast<float>((n / 7) % 4) * kRowGap + 0.6f};
    }
};

// The closest hit of a raw Box2D ray cast, as a mover would ask for it.
struct ClosestHit final : b2RayCastCallback {
    float fraction = 1;
    b2Fixture* fixture = nullptr;
    // Box2D reports fixtures in no set order. Returning the fraction clips the ray to this hit, so
    // a later report can only be nearer and the last one stored is the closest. After a miss,
    // fixture is still null.
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fr) override {
        fixture = f;
        fraction = fr;
        return fr;
    }
};

void SetCastRate(benchmark::State& state, int castsPerIteration) {
    // The rate is casts per second, and kInvert turns it into seconds per cast: 1,000 iterations
    // of 4 casts in 1 ms show as 250 ns.
    state.counters["per_cast"] = benchmark::Counter(static_cast<double>(state.iterations()) * castsPerIteration,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void FourShortRays(benchmark::State& state) {
    Level level;
    int n = 0;
    for (auto _ : state) {
        const rt::Vec2 p = Level::spot(n++);
        // The probes run from 0.1 above the tile top to 0.1 below it, so they hit. Around x = 1.13
        // they start at 0.83, 1.03, 1.23 and 1.43, which covers two neighbouring tiles.
        for (float dx : {-0.3f, -0.1f, 0.1f, 0.3f})
            benchmark::DoNotOptimize(level.physics.raycast({p.x + dx, p.y}, {0, -1}, kRay));
    }
    SetCastRate(state, 4);
}
BENCHMARK(FourShortRays);

void FourShortRaysRawBox2D(benchmark::State& state) {
    Level level;
    b2World& world = level.physics.box2d();
    int n = 0;
    for (auto _ : state) {
        const rt::Vec2 p = Level::spot(n++);
        for (float dx : {-0.3f, -0.1f, 0.1f, 0.3f}) {
            // A new callback for each ray, so that a miss cannot show the fixture of the ray
            // before it.
            ClosestHit hit;
            world.RayCast(&hit, {p.x + dx, p.y}, {p.x + dx, p.y - kRay});
            benchmark::DoNotOptimize(hit.fixture);
        }
    }
    SetCastRate(state, 4);
}
BENCHMARK(FourShortRaysRawBox2D);

// Times a miss. The ray runs level at 1.1 above the tile tops and 0.9 below the underside of the
// next row, so it crosses 100 units without touching a tile.
void LongRay(benchmark::State& state) {
    Level level;
    int n = 0;
    for (auto _ : state) {
        const rt::Vec2 p = Level::spot(n++);
        benchmark::DoNotOptimize(level.physics.raycast({p.x, p.y + 1}, {1, 0}, 100));
    }
    SetCastRate(state, 1);
}
BENCHMARK(LongRay);

void LongRayRawBox2D(benchmark::State& state) {
    Level level;
    int n = 0;
    for (auto _ : state) {
        const rt::Vec2 p = Level::spot(n++);
        ClosestHit hit;
        level.physics.box2d().RayCast(&hit, {p.x, p.y + 1}, {p.x + 100, p.y + 1});
        benchmark::DoNotOptimize(hit.fixture);
    }
    SetCastRate(state, 1);
}
BENCHMARK(LongRayRawBox2D);

void LongRayHitting(benchmark::State& state) {
    Level level;
    int n = 0;
    for (auto _ : state) {
        const rt::Vec2 p = Level::spot(n++);
        // Falling 0.1 per unit from 1.1 above the tops, the ray lands about 11 units along. From
        // spots in the last 11 units of a row it passes the end and hits nothing.
        benchmark::DoNotOptimize(level.physics.raycast({p.x, p.y + 1}, {1, -0.1f}, 100));
    }
    SetCastRate(state, 1);
}
BENCHMARK(LongRayHitting);

void LongRayHittingRawBox2D(benchmark::State& state) {
    Level level;
    int n = 0;
    for (auto _ : state) {
        const rt::Vec2 p = Level::spot(n++);
        ClosestHit hit;
        // Scales the slanted direction to a length of 100: the normalised x is about 0.995, so the
        // end lies 99.5 to the right and 9.95 down.
        const b2Vec2 end = b2Vec2(p.x, p.y + 1) + 100 * rt::Vec2{1, -0.1f}.normalized().x * b2Vec2(1, -0.1f);
        level.physics.box2d().RayCast(&hit, {p.x, p.y + 1}, end);
        benchmark::DoNotOptimize(hit.fixture);
    }
    SetCastRate(state, 1);
}
BENCHMARK(LongRayHittingRawBox2D);

void CircleOverlap(benchmark::State& state) {
    Level level;
    int n = 0;
    for (auto _ : state) {
        const rt::Vec2 p = Level::spot(n++);
        // The centre lies 0.1 below the tile top, and the radius reaches past the tile's left
        // edge, so the circle touches two tiles.
        benchmark::DoNotOptimize(level.physics.overlapCircle({p.x, p.y - 0.2f}, 0.5f));
    }
    SetCastRate(state, 1);
}
BENCHMARK(CircleOverlap);

void BoxCast(benchmark::State& state) {
    Level level;
    int n = 0;
    for (auto _ : state) {
        const rt::Vec2 p = Level::spot(n++);
        // The box is centred 1.4 above the row's centre line and is 1.4 high, so its lower edge
        // starts at 0.7 and meets the tile top at 0.5 after 0.2 of the 0.5 cast.
        benchmark::DoNotOptimize(level.physics.boxcast({p.x, p.y + 0.8f}, {0.8f, 1.4f}, 0, {0, -1}, 0.5f));
    }
    SetCastRate(state, 1);
}
BENCHMARK(BoxCast);

// What the level alone costs a frame: checking that none of its 2,000 colliders moved.
void StepStaticLevel(benchmark::State& state) {
    Level level;
    for (auto _ : state) level.world.step(1 / 60.f);
}
BENCHMARK(StepStaticLevel)->Unit(benchmark::kMicrosecond);

// 200 crates and balls dropped on the level, settled for a second.
std::vector<rt::Rigidbody2D*> addCrates(Level& level) {
    std::vector<rt::Rigidbody2D*> bodies;
    for (int i = 0; i < 200; ++i) {
        rt::Entity& e = level.world.create("crate");
        // Neighbours in a row are 4 * 2.3 = 9.2 apart, so the bodies land on tiles and not on one
        // another. Number 5 starts at (12.5, 4.5), one unit above the tops of row 1.
        e.setPosition(rt::Vec2{static_cast<float>(i) * 2.3f + 1, 1.5f + static_cast<float>(i % 4) * kRowGap});
        // Odd numbers are balls. As the row is i % 4, rows 0 and 2 get the crates and rows 1 and 3
        // the balls.
        if (i % 2) {
            auto ball = rt::Behaviour::make<rt::CircleCollider2D>();
            ball->radius = 0.4f;
            e.adopt(std::move(ball));
        } else {
            auto crate = rt::Behaviour::make<rt::BoxCollider2D>();
            crate->size = {0.8f, 0.8f};
            e.adopt(std::move(crate));
        }
        // The entities own the bodies; these pointers hold as long as the level keeps its crates.
        bodies.push_back(&e.add<rt::Rigidbody2D>());
    }
    for (int i = 0; i < 60; ++i) level.world.step(1 / 60.f);
    return bodies;
}

// 200 awake dynamic bodies on the level, one physics step per frame.
void Step200DynamicBodies(benchmark::State& state) {
    Level level;
    const std::vector<rt::Rigidbody2D*> bodies = addCrates(level);
    for (auto _ : state) {
        // Box2D puts resting bodies to sleep and then skips them, so without this the later
        // iterations would time an idle world.
        for (rt::Rigidbody2D* rb : bodies) rb->wakeUp();
        level.world.step(1 / 60.f);
    }
    state.SetLabel("World::step: sync of 2,000 static colliders, Box2D step, write-back, triggers");
}
BENCHMARK(Step200DynamicBodies)->Unit(benchmark::kMicrosecond);

void Step200DynamicBodiesRawBox2D(benchmark::State& state) {
    Level level;
    const std::vector<rt::Rigidbody2D*> bodies = addCrates(level);
    for (auto _ : state) {
        for (rt::Rigidbody2D* rb : bodies) rb->wakeUp();
        // Goes past World::step, so collider sync and write-back stay out of the time. The 8 and 3
        // are Box2D's velocity and position iterations.
        level.physics.box2d().Step(1 / 60.f, 8, 3);
    }
    state.SetLabel("b2World::Step alone on the same world");
}
BENCHMARK(Step200DynamicBodiesRawBox2D)->Unit(benchmark::kMicrosecond);

// A tile layer as the map loader makes it: one entity carrying 2,000 box colliders.
rt::Entity& addTileLayer(rt::World& world) {
    rt::Entity& layer = world.create("tiles");
    for (int i = 0; i < kTiles; ++i) {
        auto tile = rt::Behaviour::make<rt::BoxCollider2D>();  // fields set before it is enabled
        // The offset does the work of an entity position here: tile 501 sits at (1, 3) from the
        // layer.
        tile->offset = {static_cast<float>(i % kTilesPerRow), static_cast<float>(i / kTilesPerRow) * kRowGap};
        layer.adopt(std::move(tile));
    }
    return layer;
}

void Load2000TileColliders(benchmark::State& state) {
    for (auto _ : state) {
        // Lives inside the loop, so its destruction at the end of each iteration is timed too.
        rt::World world;
        world.addSystem(std::make_unique<rt::Physics>());
        benchmark::DoNotOptimize(addTileLayer(world));
        world.step(1 / 60.f);
    }
    state.SetLabel("add, first sync and teardown");
}
BENCHMARK(Load2000TileColliders)->Unit(benchmark::kMillisecond);

void StepTileLayerLevel(benchmark::State& state) {
    rt::World world;
    world.addSystem(std::make_unique<rt::Physics>());
    addTileLayer(world);
    // Registers the 2,000 colliders before timing starts, so the loop sees a level that no longer
    // changes.
    world.step(1 / 60.f);
    for (auto _ : state) world.step(1 / 60.f);
}
BENCHMARK(StepTileLayerLevel)->Unit(benchmark::kMicrosecond);

void FourShortRaysAll(benchmark::State& state) {
    Level level;
    // Kept outside the loop so that the casts can share one buffer.
    std::vector<rt::RaycastHit> hits;
    int n = 0;
    for (auto _ : state) {
        const rt::Vec2 p = Level::spot(n++);
        for (float dx : {-0.3f, -0.1f, 0.1f, 0.3f})
            benchmark::DoNotOptimize(level.physics.raycastAll({p.x + dx, p.y}, {0, -1}, kRay, rt::LayerMask::all(), hits));
    }
    SetCastRate(state, 4);
}
BENCHMARK(FourShortRaysAll);

}  // namespace
