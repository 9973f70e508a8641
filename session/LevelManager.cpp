#include "session/LevelManager.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/core/TypeInfo.h"
#include "runtime/core/World.h"
#include "runtime/data/BuildFailures.h"
#include "runtime/data/Instantiate.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "session/DefaultValue.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"
#include "session/ISessionCamera.h"
#include "session/ISessionCharacter.h"

namespace {

constexpr const char* levelMapFolder = "LevelMap/Final Level/Level Map ";
constexpr const char* levelMapTypeName = "LevelMapType";  // marks the root of every level map
constexpr const char* checkpointTag = "Checkpoint";
constexpr const char* startPointTag = "StartPoint";
constexpr float characterClearance = 0.9f;  // of the character's box: resting on a floor is still free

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
    if (const rt::Template* map = chooseMap()) map_ = rt::instantiateOrLog(world(), *map, nullptr, rt::Vec3{});
}

std::string LevelManager::ReloadMap(const rt::Template& map) {
    const rt::InstantiateResult made = rt::instantiate(world(), map, nullptr, rt::Vec3{});
    if (!made) return made.error;
    if (rt::Entity* old = map_.get()) {
        old->setActive(false);  // off at once: its colliders must not hold the character this frame
        world().destroy(*old);
    }
    map_ = made.root;
    keepCharacterClear();
    return "";
}

// A character left inside the new map's ground would be stuck: it goes to the checkpoint nearest to it.
void LevelManager::keepCharacterClear() {
    auto* character = dynamic_cast<rt::Behaviour*>(world().findObjectOfType<ISessionCharacter>());
    if (!character || standsFree(character->entity())) return;
    if (const rt::Entity* place = nearestPlaceTo(character->entity().position().xy()))
        character->entity().setPosition(place->position().xy());
}

bool LevelManager::standsFree(const rt::Entity& character) const {
    rt::Physics* physics = world().system<rt::Physics>();
    const rt::Collider* body = character.get<rt::Collider>();
    if (!body || !physics) return true;
    const rt::LayerMask ground = GameManager::Instance ? GameManager::Instance->groundLayer : rt::LayerMask::all();
    std::vector<rt::Collider*> hits;
    physics->overlapBoxAll(body->bounds().center(), body->bounds().size() * characterClearance, 0, ground, hits);
    return std::all_of(hits.begin(), hits.end(), [&](const rt::Collider* hit) { return hit->isTrigger || &hit->entity() == &character; });
}

// The live checkpoint nearest to `at`, else the start point.
const rt::Entity* LevelManager::nearestPlaceTo(rt::Vec2 at) const {
    std::vector<rt::Entity*> places;
    world().findAllByTag(checkpointTag, places);
    if (places.empty()) world().findAllByTag(startPointTag, places);
    const rt::Entity* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const rt::Entity* place : places) {
        const float d = rt::Vec2::distance(place->position().xy(), at);
        if (place->activeInHierarchy() && d < best) {
            best = d;
            nearest = place;
        }
    }
    return nearest;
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
