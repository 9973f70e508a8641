/*
 * Gives fuzz targets a working game without a window. setUpGame() does the process-wide part once,
 * makeWorld() builds a separate world for each caller, and play() advances it by fixed steps. A
 * failure in the set-up aborts with a message, so missing game data is not passed over silently.
 */
#include "fuzz/FuzzGame.h"

#include <cstdlib>

#include "app/GameSetup.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/data/LayerFile.h"
#include "runtime/data/SceneManager.h"
#include "runtime/input/Input.h"
#include "runtime/physics/Physics.h"

namespace fuzz {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

[[noreturn]] void die(const std::string& why) {
    // Written straight to stderr, because setUpGame() has switched the log's own output off.
    std::fprintf(stderr, "fuzz set-up: %s\n", why.c_str());
    std::abort();
}

}  // namespace

void setUpGame() {
    static bool done = false;
    if (done) return;
    done = true;
    rt::Log::setStderrEnabled(false);  // broken data logs a lot; the fuzzer wants crashes, not lines
    std::string error;
    if (!rt::loadLayerFile(rt::Assets::path("layers.json"), error)) die(error);
    app::registerAllBehaviours();
}

std::unique_ptr<rt::World> makeWorld() {
    // The same constant for every world, so runs do not differ by it.
    auto world = std::make_unique<rt::World>(1);
    world->addSystem(std::make_unique<rt::Input>());
    std::string error;
    auto& physics = world->addSystem(std::make_unique<rt::Physics>());
    // setUpGame() has already loaded this file for the process; here each world's physics reads
    // its collision matrix from it.
    if (!physics.loadLayerMatrix(rt::Assets::path("layers.json"), error)) die(error);
    world->addSystem(rt::Audio::create(true));
    auto& scenes = world->addSystem(std::make_unique<rt::SceneManager>());
    if (!scenes.loadList(&error)) die(error);
    return world;
}

void play(rt::World& world, int frames) {
    // 60 frames make one second of game time, however long they take to compute.
    for (int i = 0; i < frames; ++i) world.step(kFrameSeconds);
}

std::optional<nlohmann::json> parseJson(const uint8_t* data, size_t size) {
    // The last argument turns exceptions off: bad input comes back as a discarded value, which
    // becomes nullopt.
    nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

}  // namespace fuzz
