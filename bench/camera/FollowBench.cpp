/*
 * Times the level camera's follow logic by itself, with a hero and a physics world set up around
 * it. The world is stepped once, before timing starts. After that each iteration places the hero
 * by hand and calls the follow component's two methods directly, so physics, input and the hero's
 * own behaviours stay out of the figure.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "player/Controller2D.h"
#include "player/Player.h"
#include "player/PlayerRegistration.h"
#include "player/camera/CameraFollow.h"
#include "player/camera/CameraRegistration.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/LayerFile.h"
#include "runtime/input/Input.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/PhysicsRegistration.h"
#include "runtime/render/Camera.h"

namespace {

// One frame of the level camera's own work (idle counting and the follow step) while the character
// runs right through the focus area with the look-ahead and an idle zoom configured.
void BM_CameraFollowFrame(benchmark::State& state) {
    std::string error;
    rt::loadLayerFile(std::string(PLATFORMER_ASSETS_DIR) + "/layers.json", error);
    rt::registerPhysicsBehaviours();
    registerPlayerBehaviours();
    registerCameraBehaviours();
    rt::World world;
    world.addSystem(std::make_unique<rt::Physics>());
    world.addSystem(std::make_unique<rt::Input>());
    rt::Entity& hero = world.create("Hero");
    auto& box = hero.add<rt::BoxCollider2D>();
    box.size = {0.6f, 1};
    box.refresh();
    hero.add<Controller2D>().playerInput = {1, 0};
    hero.add<Player>().Frozen(true);
    rt::Entity& cameraEntity = world.create("Camera");
    cameraEntity.add<rt::Camera>();
    CameraFollow& follow = cameraEntity.add<CameraFollow>();
    follow.focusAreaSize = {2, 3};
    follow.lookAheadDstX = 2;
    follow.lookSmoothTimeX = 0.5f;
    follow.allowAutoZoomIn = true;
    world.step(1.0f / 60.0f);

    float x = 0;
    for (auto _ : state) {
        // At 0.05 units a frame the hero covers 3 units a second at 60 frames. From 0 it takes
        // about 18,000 iterations to pass 900, and then a single iteration sees it jump back to
        // the start.
        x += 0.05f;
        if (x > 900) x = 0;
        hero.setPosition(rt::Vec2{x, 0});
        follow.update();
        follow.DoFollowPlayer();
        benchmark::DoNotOptimize(cameraEntity.position());
    }
}
BENCHMARK(BM_CameraFollowFrame);

}  // namespace
