#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "bench/support/AllocationCounter.h"
#include "enemies/CheckTargetHelper.h"
#include "enemies/Enemy.h"
#include "player/Player.h"
#include "player/weapons/Projectile.h"
#include "runtime/input/Input.h"
#include "runtime/core/Layers.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/LayerFile.h"
#include "runtime/data/Template.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/Rigidbody2D.h"
#include "session/GameManager.h"
#include "world/SpawnSystemHelper.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEnemies = 300;
constexpr float kSpacing = 2;      // units between walkers along the floor
constexpr float kRunSpeed = 3;     // the character's, units/s
constexpr int kWarmUpFrames = 120; // bars shown and hidden, first detections made

void loadOnce() {
    static const bool done = [] {
        std::string error;
        rt::loadLayerFile(std::string(PLATFORMER_ASSETS_DIR) + "/layers.json", error);
        app::registerAllBehaviours();
        return true;
    }();
    (void)done;
}

rt::Entity& solid(rt::World& world, const char* layer, rt::Vec2 center, rt::Vec2 size) {
    rt::Entity& e = world.create(layer);
    e.setLayer(rt::Layers::index(layer));
    e.setPosition(center);
    auto& box = e.add<rt::BoxCollider2D>();
    box.size = size;
    box.refresh();
    return e;
}

// Warms `frame` up, then times it; the heap allocations of a timed frame, on average.
template <class Frame> double allocationsPerFrame(benchmark::State& state, const Frame& frame) {
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    const long before = allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    return static_cast<double>(allocationCount() - before) / static_cast<double>(std::max<int64_t>(frames, 1));
}

// 300 shipped walkers along a long floor, each looking ahead every frame as ground enemies do,
// with the character running through them; a walker that sees it reacts (sound, warning mark,
// delay, chase state).
void CrowdStandingAndDetecting(benchmark::State& state) {
    loadOnce();
    rt::World world;
    world.addSystem(std::make_unique<rt::Physics>());
    auto& session = world.create("GameManager").add<GameManager>();
    session.State = GameState::Playing;
    world.create("Pool").add<SpawnSystemHelper>();
    const float length = kEnemies * kSpacing;
    solid(world, "Ground", {length / 2, -0.5f}, {length + 20, 1});
    rt::Entity& character = solid(world, "Player", {0, 0.7f}, {0.7f, 1.4f});
    character.add<rt::Rigidbody2D>().bodyType = rt::RigidbodyType2D::Kinematic;

    std::string error;
    const rt::Template* grunt = rt::Template::find("Enemies/Grunt", &error);
    std::vector<Enemy*> enemies;
    std::vector<CheckTargetHelper*> eyes;
    for (int i = 0; i < kEnemies; ++i) {
        rt::Entity* e = rt::instantiateOrLog(world, *grunt, nullptr, rt::Vec3{kSpacing * static_cast<float>(i) + 1, 0, 0});
        if (i % 2) e->setEulerAngles({0, 180, 0});
        enemies.push_back(e->get<Enemy>());
        eyes.push_back(e->get<CheckTargetHelper>());
    }
    float direction = 1;
    const auto frame = [&] {
        rt::Vec3 p = character.position();
        if (p.x > length || p.x < 0) direction = -direction;
        p.x += direction * kRunSpeed * kFrame;
        character.setPosition(p);
        for (size_t i = 0; i < enemies.size(); ++i) {
            Enemy& enemy = *enemies[i];
            if (enemy.isPlayerDetected) continue;
            if (eyes[i]->CheckTarget(enemy.isFacingRight() ? 1 : -1)) enemy.DetectPlayer(enemy.delayAttackWhenDetectPlayer);
        }
        world.step(kFrame);
    };
    state.counters["allocations_per_frame"] = allocationsPerFrame(state, frame);
    int detected = 0;
    for (const Enemy* e : enemies) detected += e->isPlayerDetected ? 1 : 0;
    state.counters["detected"] = detected;
    state.SetLabel("300 shipped walkers looking ahead, the character running among them");
}
BENCHMARK(CrowdStandingAndDetecting)->Unit(benchmark::kMicrosecond);

constexpr int kBullets = 1000;
constexpr int kBulletCopies = 1600;     // the ring, so that none is taken back while it flies
constexpr int kLaunchesPerFrame = 11;   // with the flights' end, about kBullets in the air
constexpr float kOverTheirHeads = 2.5f; // units: the bullets fly above the walkers

// The real character runs through 300 shipped walkers that patrol, see it, warn, chase and butt it,
// while 1,000 of its bullets fly over their heads (each sweeping its path every frame).
void CrowdPatrollingAndChasingUnderFire(benchmark::State& state) {
    loadOnce();
    rt::World world;
    world.addSystem(std::make_unique<rt::Physics>());
    world.addSystem(std::make_unique<rt::Input>());
    auto& session = world.create("GameManager").add<GameManager>();
    session.playerLayer = rt::Layers::mask({"Player"});
    auto& pool = world.create("Pool").add<SpawnSystemHelper>();
    const float length = kEnemies * kSpacing;
    solid(world, "Ground", {length / 2, -0.5f}, {length + 20, 1});
    std::string error;
    const rt::Template* bullet = rt::Template::find("Weapons/Bullet", &error);
    pool.PreloadObject({bullet}, kBulletCopies);
    const rt::Template* grunt = rt::Template::find("Enemies/Grunt", &error);
    for (int i = 0; i < kEnemies; ++i) {
        rt::Entity* e = rt::instantiateOrLog(world, *grunt, nullptr, rt::Vec3{kSpacing * static_cast<float>(i) + 1, 0, 0});
        if (i % 2) e->setEulerAngles({0, 180, 0});
    }
    rt::Entity* character = rt::instantiateOrLog(world, *rt::Template::find("Player/Player", &error), nullptr, rt::Vec3{0, 0, 0});
    auto* player = character->get<Player>();
    session.StartGame();

    float direction = 1;
    int fired = 0;
    const auto frame = [&] {
        // The character is hurt by the butts it runs into: keep it alive and running.
        player->Health = player->maxHealth;
        rt::Vec3 p = character->position();
        if (p.x > length || p.x < 0) direction = -direction;
        p.x += direction * kRunSpeed * kFrame;
        character->setPosition(p);
        for (int i = 0; i < kLaunchesPerFrame; ++i, ++fired) {
            const float x = static_cast<float>(fired % static_cast<int>(length));
            rt::Entity* b = pool.GetNextObject({bullet}, {x, kOverTheirHeads}, false);
            if (!b) continue;
            b->setActive(true);
            b->get<Projectile>()->Initialize(character, {fired % 2 ? 1.0f : -1.0f, 0}, {}, false, false, 10, 0);
        }
        world.step(kFrame);
    };
    state.counters["allocations_per_frame"] = allocationsPerFrame(state, frame);
    int flying = 0, detected = 0;
    std::vector<Projectile*> bullets;
    world.findObjectsOfType(bullets);
    for (const Projectile* b : bullets) flying += b->isActiveAndEnabled() ? 1 : 0;
    std::vector<Enemy*> enemies;
    world.findObjectsOfType(enemies);
    for (const Enemy* e : enemies) detected += e->isPlayerDetected ? 1 : 0;
    state.counters["bullets_flying"] = flying;
    state.counters["walkers_chasing"] = detected;
    state.counters["walkers"] = static_cast<double>(enemies.size());
    state.SetLabel("300 shipped walkers patrolling and chasing the running character, 1,000 of its bullets overhead");
}
BENCHMARK(CrowdPatrollingAndChasingUnderFire)->Unit(benchmark::kMicrosecond);

}  // namespace
