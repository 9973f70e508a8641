#include "session/LevelManager.h"

#include "runtime/core/Log.h"
#include "runtime/core/TypeInfo.h"
#include "runtime/core/World.h"
#include "runtime/data/BuildFailures.h"
#include "runtime/data/Instantiate.h"
#include "session/DefaultValue.h"
#include "session/GlobalValue.h"
#include "session/ISessionCamera.h"

namespace {

constexpr const char* levelMapFolder = "LevelMap/Final Level/Level Map ";
constexpr const char* levelMapTypeName = "LevelMapType";  // marks the root of every level map

std::string& overrideFile() {
    static std::string file;
    return file;
}

}  // namespace

LevelManager* LevelManager::Instance = nullptr;

void LevelManager::setMapFileOverride(std::string file) { overrideFile() = std::move(file); }

const std::string& LevelManager::mapFileOverride() { return overrideFile(); }

std::string LevelManager::levelMapPath(int level) { return levelMapFolder + std::to_string(level); }

void LevelManager::awake() {
    Instance = this;
    if (sceneHasLevelMap()) {
        rt::Log::error("Notice: There are a Level on this scene!");
        return;
    }
    if (const rt::Template* map = chooseMap()) rt::instantiateOrLog(world(), *map, nullptr, rt::Vec3{});
}

void LevelManager::start() {
    if (auto* camera = world().findObjectOfType<ISessionCamera>()) Camera = &dynamic_cast<rt::Behaviour&>(*camera).entity();
}

void LevelManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The map's own behaviour lives with the menus; it is known here by its registered name only.
bool LevelManager::sceneHasLevelMap() const {
    bool found = false;
    world().forEachEntity([&](const rt::Entity& e) {
        for (const auto& b : e.behaviours())
            found = found || (b->type() && b->type()->name == levelMapTypeName);
    });
    return found;
}

const rt::Template* LevelManager::chooseMap() const {
    std::string error;
    const rt::Template* map = nullptr;
    if (!mapFileOverride().empty()) map = rt::Template::fromFile(mapFileOverride(), &error);
    else if (DefaultValue::Instance) map = rt::Template::find(levelMapPath(GlobalValue::levelPlaying), &error);
    else return testLevelMap ? testLevelMap.tmpl : nullptr;
    // A level without its map cannot be played: the scene being built fails as a whole.
    if (!map && !rt::BuildFailures::report(error)) rt::Log::error(error);
    return map;
}
