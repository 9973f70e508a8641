// Every piece a level designer places meets a player somewhere: the enemies and waves under
// Enemies/, the traps, platforms, switches and pickups under Level/, and the gun pickups of Weapons/
// are placed by a shipped level map or level scene, or brought by a template placed there (a wave
// brings its enemies, a nest its minions, a chest its splinters, a spawner its shots, a trap its effects).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/data/JsonFile.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kTemplates = fs::path(PLATFORMER_ASSETS_DIR) / "templates";

// Placed by nothing on purpose, each for its reason.
const std::map<std::string, std::string> kExceptions = {
    {"Enemies/Arrow", "the arc attack's arrow, spawned by the enemy that carries the attack; the shipped archer's is Enemies/ArcherArrow"},
    {"Level/ObstacleTrigger", "its targets are a list, which a map object cannot set: a template holds the trigger with its "
                              "targets (Enemies/FireSpiritAmbush)"},
};

bool designerPlaces(const std::string& name) {
    return name.starts_with("Enemies/") || name.starts_with("Level/") ||
           (name.starts_with("Weapons/") && name.ends_with("Pickup"));
}

/// Every template's resource path ("Level/Spikes").
std::set<std::string> templateNames() {
    std::set<std::string> names;
    for (const auto& f : fs::recursive_directory_iterator(kTemplates))
        if (f.path().extension() == ".json") names.insert(fs::relative(f.path(), kTemplates).replace_extension().generic_string());
    return names;
}

/// The template names among the strings anywhere in `node`.
void collectNames(const Json& node, const std::set<std::string>& names, std::set<std::string>& out) {
    if (node.is_string() && names.contains(node.get<std::string>())) out.insert(node.get<std::string>());
    if (node.is_structured())
        for (const Json& child : node) collectNames(child, names, out);
}

/// What the shipped levels place: map objects' classes and properties, and the level scenes' entities.
std::set<std::string> placedByLevels(const std::set<std::string>& names) {
    std::set<std::string> placed;
    for (const auto& f : fs::directory_iterator(kTemplates / "LevelMap" / "Final Level"))
        if (f.path().extension() == ".tmj") {
            const Json map = rt::readJsonFile(f.path().string());
            for (const Json& layer : map["layers"])
                for (const Json& object : layer.value("objects", Json::array())) {
                    placed.insert(object.value("type", object.value("class", "")));
                    collectNames(object.value("properties", Json::array()), names, placed);
                }
        }
    const Json list = rt::readJsonFile(std::string(PLATFORMER_ASSETS_DIR) + "/scenes.json");
    for (const Json& scene : list["scenes"])
        if (scene.get<std::string>().starts_with("Level "))
            collectNames(rt::readJsonFile(std::string(PLATFORMER_ASSETS_DIR) + "/scenes/" + scene.get<std::string>() + ".json"), names, placed);
    return placed;
}

/// The placed templates and all that they bring, through any of their fields.
std::set<std::string> metInPlay(const std::set<std::string>& names) {
    std::set<std::string> met;
    std::set<std::string> fromLevels = placedByLevels(names);
    std::vector<std::string> open(fromLevels.begin(), fromLevels.end());
    while (!open.empty()) {
        const std::string name = open.back();
        open.pop_back();
        if (!names.contains(name) || !met.insert(name).second) continue;
        std::set<std::string> brought;
        collectNames(rt::readJsonFile((kTemplates / (name + ".json")).string()), names, brought);
        open.insert(open.end(), brought.begin(), brought.end());
    }
    return met;
}

TEST(EveryPiecePlaced, EachEnemyTrapPlatformSwitchAndPickupIsMetInAShippedLevel) {
    const std::set<std::string> names = templateNames();
    const std::set<std::string> met = metInPlay(names);
    std::string missing;
    for (const std::string& name : names)
        if (designerPlaces(name) && !met.contains(name) && !kExceptions.contains(name)) missing += "\n  " + name;
    EXPECT_TRUE(missing.empty()) << "placed in no shipped level:" << missing;
    for (const auto& [name, why] : kExceptions) {
        EXPECT_TRUE(names.contains(name)) << name << " is gone: drop it from the exceptions";
        EXPECT_FALSE(met.contains(name)) << name << " is met in play now: drop it from the exceptions (" << why << ")";
    }
}

}  // namespace
