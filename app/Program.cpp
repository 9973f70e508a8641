#include "app/Program.h"

#include <cstdio>

#include "app/GameSetup.h"
#include "runtime/core/Application.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/LayerFile.h"
#include "runtime/data/SceneManager.h"
#include "runtime/store/DataFolder.h"
#include "runtime/store/PrefsStore.h"

namespace app {
namespace {
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
constexpr const char* kLevelScene = "Level 1";  // where a map given by file is played
}  // namespace

Program::Program(Options options) : options_(std::move(options)) {}

Program::~Program() = default;

int Program::run() {
    rt::Log::setStderrEnabled(!options_.quiet);
    std::string error;
    if (!setUp(error) || !loadFirstScene(error)) {
        shutDown();
        std::fprintf(stderr, "platformer: %s\n", error.c_str());
        return 1;
    }
    return runHeadless();
}

bool Program::setUp(std::string& error) {
    world_ = std::make_unique<rt::World>(options_.seed);
    if (!options_.saveDir.empty()) rt::DataFolder::setOverride(options_.saveDir);
    rt::PrefsStore::open(rt::DataFolder::path());
    if (!rt::loadLayerFile(rt::Assets::path("layers.json"), error)) return false;
    registerAllBehaviours();
    scenes_ = &world_->addSystem(std::make_unique<rt::SceneManager>());
    if (!scenes_->loadList(&error)) return false;
    // Scene loads are flush points of the saved progress.
    scenes_->setOnLoaded([](const std::string&) { rt::PrefsStore::instance().save(); });
    if (!options_.trace.empty()) {
        if (!trace_.open(options_.trace, error)) return false;
        if (!trace_.setWatch(options_.watch, error)) return false;
        addGameTrace(trace_);
    } else if (!options_.watch.empty()) {
        error = "--watch needs --trace";
        return false;
    }
    return true;
}

bool Program::loadFirstScene(std::string& error) {
    if (!options_.map.empty()) return playMap(error);
    const std::string scene = options_.scene.empty() ? scenes_->nameAt(0) : options_.scene;
    if (scenes_->indexOf(scene) < 0) {
        error = "no scene \"" + scene + "\" in " + rt::Assets::path("scenes.json");
        return false;
    }
    error = scenes_->loadSceneNow(*world_, scene);
    return error.empty();
}

bool Program::playMap(std::string& error) {
    const rt::Template* map = rt::Template::fromFile(options_.map, &error);
    if (!map) return false;
    const int levelScene = scenes_->indexOf(kLevelScene);
    error = scenes_->loadSceneNow(*world_, levelScene >= 0 ? kLevelScene : scenes_->nameAt(0));
    if (!error.empty()) return false;
    rt::InstantiateResult r = rt::instantiate(*world_, *map);
    error = r.error;
    return static_cast<bool>(r);
}

int Program::runHeadless() {
    for (long long frame = 0; frame < options_.frames && !rt::Application::quitRequested(); ++frame) {
        world_->step(kHeadlessFrameSeconds);
        endFrame();
    }
    shutDown();
    return 0;
}

void Program::endFrame() {
    rt::PrefsStore::instance().tick(world_->time().unscaledTime);
    trace_.writeFrame(*world_, scenes_->activeSceneName());
}

void Program::shutDown() {
    trace_.close();
    world_.reset();
    rt::PrefsStore::close();  // the quit flush point
}

}  // namespace app
