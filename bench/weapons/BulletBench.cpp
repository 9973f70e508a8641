#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "player/weapons/BulletLauncher.h"
#include "player/weapons/GunManager.h"
#include "player/weapons/GunTypeID.h"
#include "player/weapons/PlayerGun.h"
#include "player/weapons/SimpleProjectile.h"
#include "player/weapons/WeaponRegistration.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Layers.h"
#include "runtime/core/World.h"
#include "runtime/data/LayerFile.h"
#include "runtime/data/Template.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/PhysicsRegistration.h"
#include "runtime/store/PrefsStore.h"
#include "session/SessionRegistration.h"
#include "world/SpawnSystemHelper.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBullets = 1000;
constexpr int kTiles = 2000;
constexpr float kLaneLength = 400;  // units a lane's bullets fly before they start again from its left end

// A level of 2,000 ground tiles in four rows, and a pool of bullets to fly between them.
struct Range {
    rt::World world;
    rt::Physics& physics;
    std::shared_ptr<const rt::Template> bulletTemplate;
    SpawnSystemHelper* pool = nullptr;

    /// `shootable` bullets carry a trigger collider (enemy shots, which bullets and blows can meet);
    /// the character's bullets have none: they find targets by their sweep alone.
    explicit Range(bool shootable = false, int pooled = kBullets)
        : physics(world.addSystem(std::make_unique<rt::Physics>())) {
        static const bool registered = [] {
            std::string error;
            rt::loadLayerFile(std::string(PLATFORMER_ASSETS_DIR) + "/layers.json", error);
            rt::registerPhysicsBehaviours();
            registerSessionBehaviours();
            registerWeaponBehaviours();
            return true;
        }();
        (void)registered;
        for (int i = 0; i < kTiles; ++i) {
            rt::Entity& tile = world.create("tile");
            tile.setLayer(rt::Layers::index("Ground"));
            tile.setPosition(rt::Vec2{static_cast<float>(i % 500) + 0.5f, static_cast<float>(i / 500) * 3});
            tile.add<rt::BoxCollider2D>();
        }
        const std::string collider = shootable ? R"(, {"type": "CircleCollider2D", "radius": 0.05, "isTrigger": true})" : "";
        bulletTemplate = rt::Template::fromJson("BenchBullet", rt::Json::parse(R"({"name": "Bullet", "layer": "Projectile",
            "behaviours": [{"type": "SimpleProjectile", "Speed": 10, "timeToLive": 1000, "LayerCollision": ["Ground", "Enemies"]})" +
                                                                                collider + "]}"));
        pool = &world.create("Pool").add<SpawnSystemHelper>();
        pool->PreloadObject({bulletTemplate.get()}, pooled);
        world.step(kFrame);
    }
    rt::TemplateRef bullet() const { return {bulletTemplate.get()}; }
};

// Bullets that reach the right end of their lane start again from its left end, so they stay
// spread over the lanes however long the run.
void wrapLanes(const std::vector<rt::Entity*>& bullets) {
    for (rt::Entity* b : bullets) {
        const rt::Vec3 p = b->position();
        if (p.x < kLaneLength) continue;
        b->setActive(false);  // a fresh flight: its next sweep starts at the left end
        b->setPosition(rt::Vec3(p.x - kLaneLength, p.y, p.z));
        b->setActive(true);
    }
}

// The same level with its pool idle: the frame cost the bullets add to.
void BM_LevelWithoutBullets(benchmark::State& state) {
    Range range;
    for (auto _ : state) range.world.step(kFrame);
}
BENCHMARK(BM_LevelWithoutBullets)->Unit(benchmark::kMicrosecond);

// 1,000 live bullets flying through a level: the cost of one frame (arg 1: bullets with colliders).
void BM_ThousandLiveBullets(benchmark::State& state) {
    Range range(state.range(0) != 0);
    std::vector<rt::Entity*> bullets;
    for (int i = 0; i < kBullets; ++i) {
        const float lane = static_cast<float>(i % 3) * 3 + 1.5f;  // between the tile rows
        bullets.push_back(launchBullet(range.bullet(), {static_cast<float>(i % 400), lane, 0},
                                       {nullptr, {1, 0}, false, false, 10, 10}));
    }
    auto frame = [&] {
        range.world.step(kFrame);
        wrapLanes(bullets);
    };
    for (int i = 0; i < 60; ++i) frame();
    const long before = allocationCount();
    for (auto _ : state) frame();
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocationCount() - before) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ThousandLiveBullets)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// N live bullets with trigger colliders spread evenly over the lanes: the cost per bullet of a frame
// should stay flat as the lanes fill up.
void BM_TriggerBulletsPerBullet(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Range range(true, count);
    std::vector<rt::Entity*> bullets;
    for (int i = 0; i < count; ++i) {
        const float lane = static_cast<float>(i % 3) * 3 + 1.5f;
        const float x = kLaneLength * static_cast<float>(i / 3) / static_cast<float>((count + 2) / 3);
        bullets.push_back(launchBullet(range.bullet(), {x, lane, 0}, {nullptr, {1, 0}, false, false, 10, 10}));
    }
    auto frame = [&] {
        range.world.step(kFrame);
        wrapLanes(bullets);
    };
    for (int i = 0; i < 60; ++i) frame();
    for (auto _ : state) frame();
    state.counters["per_bullet"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TriggerBulletsPerBullet)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Holds the shoot control down, polled in the frame's per-frame step as the input bridge polls it.
struct HeldTrigger final : rt::Behaviour {
    PlayerGun* gun = nullptr;
    void update() override { gun->Shoot(true); }
};

// An automatic gun held down: shots, pooled bullets and their hits on a wall, frame after frame.
// The warm-up runs the pool's ring round twice, so every copy has flown and hit before the count.
void BM_SteadyAutomaticFire(benchmark::State& state) {
    constexpr int kPooled = 100;  // twice the bullets in flight between the muzzle and the wall
    Range range(false, kPooled);
    rt::PrefsStore::instance();
    rt::Entity& wall = range.world.create("Wall");
    wall.setLayer(rt::Layers::index("Ground"));
    wall.setPosition(rt::Vec2{30, 1.5f});
    wall.add<rt::BoxCollider2D>().size = {1, 2};
    rt::Entity& guns = range.world.create("Guns");
    GunTypeID& rifle = range.world.create("rifle", &guns).add<GunTypeID>();
    rifle.gunID = "rifle";  // saved keys stay within the short-string buffer
    rifle.shootingMethob = ShootingMethob::AutoShoot;
    rifle.unlimitedBullet = true;
    rifle.rate = 0.05f;
    rifle.bulletPrefab = range.bullet();
    GunManager& manager = guns.add<GunManager>();
    manager.listGun = {&rifle.entity()};
    range.world.step(kFrame);
    rt::Entity& hero = range.world.create("Hero");
    hero.setPosition(rt::Vec2{10, 1.5f});
    hero.add<HeldTrigger>().gun = &hero.add<PlayerGun>();
    const int warmUp = static_cast<int>(2 * kPooled * rifle.rate / kFrame);
    for (int i = 0; i < warmUp; ++i) range.world.step(kFrame);
    const long before = allocationCount();
    for (auto _ : state) range.world.step(kFrame);
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocationCount() - before) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SteadyAutomaticFire)->Unit(benchmark::kMicrosecond);

}  // namespace
