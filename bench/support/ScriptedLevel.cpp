/*
 * Sets up a playable level without a window for benchmarks: a private save folder, a world with
 * its systems, and the named scene. The constructor stops at the first failure and leaves the
 * reason in error_, so callers must check error() before they step.
 */
#include "bench/support/ScriptedLevel.h"

#include <unistd.h>

#include "app/GameSetup.h"
#include "runtime/audio/Audio.h"
#include "runtime/data/Assets.h"
#include "runtime/data/LayerFile.h"
#include "runtime/data/SceneManager.h"
#include "runtime/input/Input.h"
#include "runtime/input/InputScript.h"
#include "runtime/physics/Physics.h"
#include "runtime/store/PrefsStore.h"

namespace {

// The asset root and the behaviour types are shared by the whole process, so a second level must
// not register them again. The root is set first because Assets::path is used right after it.
void registerOnce() {
    static const bool registered = [] {
        std::string error;
        rt::Assets::setRoot(PLATFORMER_ASSETS_DIR);
        rt::loadLayerFile(rt::Assets::path("layers.json"), error);
        app::registerAllBehaviours();
        return true;
    }();
    (void)registered;
}

}  // namespace

ScriptedLevel::ScriptedLevel(const char* scene, const char* script)
    : saves_(std::filesystem::temp_directory_path() / ("level-bench-" + std::to_string(::getpid()))),
      world_(std::make_unique<rt::World>()) {
    registerOnce();
    std::filesystem::remove_all(saves_);
    rt::PrefsStore::open(saves_);
    rt::Input& input = world_->addSystem(std::make_unique<rt::Input>());
    std::optional<rt::InputScript> moves = rt::InputScript::load(std::string(PLATFORMER_SOURCE_DIR) + "/" + script, error_);
    if (!moves) return;
    input.play(std::move(*moves));
    rt::Physics& physics = world_->addSystem(std::make_unique<rt::Physics>());
    if (!physics.loadLayerMatrix(rt::Assets::path("layers.json"), error_)) return;
    world_->addSystem(rt::Audio::create(true));
    rt::SceneManager& scenes = world_->addSystem(std::make_unique<rt::SceneManager>());
    if (scenes.loadList(&error_)) error_ = scenes.loadSceneNow(*world_, scene);
}

ScriptedLevel::~ScriptedLevel() {
    // The world goes first, while the store its behaviours may use is still open; the folder goes
    // last.
    world_.reset();
    rt::PrefsStore::close();
    std::filesystem::remove_all(saves_);
}
