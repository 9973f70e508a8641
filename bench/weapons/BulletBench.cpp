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

// A level of 2,000 ground tiles in four rows, and a pool of bullets flying between them, each
// relaunched from the left when it reaches the right end of its lane.
struct Range {
    rt::World world;
    rt::Physics& physics;
    std::shared_ptr<const rt::Template> bulletTemplate;
    SpawnSystemHelper* pool = nullptr;

    /// `shootable` bullets carry a trigger collider (enemy shots, which bullets and blows can meet);
    /// the character's bullets have none: they find targets by their sweep alone.
    explicit Range(bool shootable = false) : physics(world.addSystem(std::make_unique<rt::Physics>())) {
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
        pool->PreloadObject({bulletTemplate.get()}, kBullets);
        world.step(kFrame);
    }
    rt::TemplateRef bullet() const { return {bulletTemplate.get()}; }
};

// The same level with its pool idle: the frame cost the bullets add to.
void BM_LevelWithoutBullets(benchmark::State& state) {
    Range range;
    for (auto _ : state) range.world.step(kFrame);
}
BENCHMARK(BM_LevelWithoutBullets)->Unit(benchmark::kMicrosecond);

// 1,000 live bullets flying through a level: the cost of one frame (arg 1: bullets with colliders).
void BM_ThousandLiveBullets(benchmark::State& state) {
    Range range(state.range(0) != 0);
    for (int i = 0; i < kBullets; ++i) {
        const float lane = static_cast<float>(i % 3) * 3 + 1.5f;  // between the tile rows
        launchBullet(range.bullet(), {static_cast<float>(i % 400), lane, 0}, {nullptr, {1, 0}, false, false, 10, 10});
    }
    for (int i = 0; i < 10; ++i) range.world.step(kFrame);
    const long before = allocationCount();
    for (auto _ : state) range.world.step(kFrame);
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocationCount() - before) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ThousandLiveBullets)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// An automatic gun held down: shots, pooled bullets and their hits on a wall, frame after frame.
void BM_SteadyAutomaticFire(benchmark::State& state) {
    Range range;
    rt::PrefsStore::instance();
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
    PlayerGun& hand = hero.add<PlayerGun>();
    for (int i = 0; i < 120; ++i) {
        hand.Shoot(true);
        range.world.step(kFrame);
    }
    const long before = allocationCount();
    for (auto _ : state) {
        hand.Shoot(true);
        range.world.step(kFrame);
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocationCount() - before) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SteadyAutomaticFire)->Unit(benchmark::kMicrosecond);

}  // namespace
