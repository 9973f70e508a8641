/*
 * Keeps the list of scene names and swaps the world's entities for those of a scene file. A switch
 * asked for during a frame is parked in pending_, which holds one request, and endFrame carries it
 * out: a plain load in one go, an async one after reading a template per frame. The routes meet in
 * activate, which clears the world, builds the entries, resolves references between them and then
 * completes them. Errors travel as strings, empty for success; finish hands them on for pending
 * loads, while loadSceneNow returns them.
 */
#include "runtime/data/SceneManager.h"

#include <memory>

#include "runtime/core/LoadError.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/data/BuildFailures.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/TemplateBuilder.h"

namespace rt {
namespace {

// Every template a JSON tree uses, in order, each once.
void collectTemplates(const Json& node, std::vector<std::string>& out) {
    if (node.is_object()) {
        if (auto it = node.find("template"); it != node.end() && it->is_string()) {
            const std::string name = it->get<std::string>();
            // Names are only appended, so an index into the list stays good while it grows.
            // Skipping known ones also ends endFrame's walk when templates name each other in a
            // circle.
            if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
        }
        for (const auto& [key, value] : node.items()) collectTemplates(value, out);
    } else if (node.is_array()) {
        for (const Json& v : node) collectTemplates(v, out);
    }
}

}  // namespace

bool SceneManager::loadList(std::string* error) {
    const std::string file = Assets::path("scenes.json");
    std::string text;
    std::string why;
    if (!Assets::readFile(file, text)) why = file + ": cannot read the scene list";
    else {
        Json j = Json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
            why = file + ": expected {\"scenes\": [names...]}";
        else {
            // Cleared only once the file has the right shape, so a missing or malformed file
            // leaves the old list in place.
            names_.clear();
            for (const Json& n : j["scenes"]) {
                if (!n.is_string()) {
                    why = file + ": scene names must be strings";
                    break;
                }
                names_.push_back(n.get<std::string>());
            }
        }
    }
    if (error) *error = why;
    return why.empty();
}

int SceneManager::indexOf(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& SceneManager::nameAt(int index) const {
    static const std::string none;
    return index >= 0 && index < sceneCount() ? names_[static_cast<size_t>(index)] : none;
}

std::string SceneManager::sceneFile(std::string_view name) const { return Assets::path("scenes/" + std::string(name) + ".json"); }

bool SceneManager::readScene(const std::string& name, Json& out, std::string& error) const {
    if (indexOf(name) < 0) {
        error = "no scene \"" + name + "\" in the scene list";
        return false;
    }
    const std::string file = sceneFile(name);
    std::string text;
    if (!Assets::readFile(file, text)) {
        error = file + ": cannot read the scene";
        return false;
    }
    try {
        out = Json::parse(text);
    } catch (const Json::parse_error& e) {
        error = file + ": broken JSON: " + e.what();
        return false;
    }
    error = checkShape(file, out);
    return error.empty();
}

// Checks the outer shape only; TemplateBuilder judges the entities as it builds them. activate
// needs this done first, since it indexes "entities" on a const value, where the key must exist.
std::string SceneManager::checkShape(const std::string& file, const Json& scene) {
    if (!scene.is_object() || !scene.contains("entities") || !scene["entities"].is_array()) return file + ": a scene is {\"entities\": [...]}";
    return {};
}

bool SceneManager::loadScene(std::string_view name) {
    if (indexOf(name) < 0) {
        Log::error("LoadScene: no scene \"" + std::string(name) + "\" in the scene list");
        return false;
    }
    auto load = std::make_shared<SceneLoad>();
    load->name = std::string(name);
    // The scene member stays null, which is how endFrame knows a plain load; the file is not read
    // before then.
    pending_ = std::make_unique<Pending>();
    pending_->load = load;
    return true;
}

bool SceneManager::loadScene(int index) {
    if (index < 0 || index >= sceneCount()) {
        Log::error("LoadScene: no scene at build index " + std::to_string(index));
        return false;
    }
    return loadScene(names_[static_cast<size_t>(index)]);
}

std::shared_ptr<const SceneLoad> SceneManager::loadSceneAsync(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = std::string(name);
    std::string error;
    Json scene;
    // A file that fails here never becomes pending: the active scene and an earlier request stay
    // as they are, and onFailed_ is not called.
    if (!readScene(load->name, scene, error)) {
        load->error = error;
        load->isDone = true;
        Log::error(error);
        return load;
    }
    pending_ = std::make_unique<Pending>();
    pending_->load = load;
    collectTemplates(scene, pending_->templates);
    pending_->scene = std::move(scene);
    return load;
}

std::string SceneManager::loadSceneNow(World& world, std::string_view name) {
    Json scene;
    std::string error;
    if (!readScene(std::string(name), scene, error)) return error;
    return activate(world, std::string(name), scene);
}

std::string SceneManager::loadSceneNow(World& world, std::string_view name, const Json& scene) {
    if (std::string error = checkShape(sceneFile(name), scene); !error.empty()) return error;
    return activate(world, std::string(name), scene);
}

void SceneManager::endFrame(World& world) {
    if (!pending_) return;
    Pending& p = *pending_;
    if (p.scene.is_null()) {  // a plain load: everything now
        // The request is released before the scene runs, because behaviours and callbacks may ask
        // for another scene and that new request must survive. The copied pointer keeps the
        // SceneLoad alive.
        std::shared_ptr<SceneLoad> load = p.load;
        pending_.reset();
        finish(*load, loadSceneNow(world, load->name));
        return;
    }
    // One template a frame, so a loading screen can show the progress.
    if (p.next < p.templates.size()) {
        std::string error;
        // A failure is passed over here; a build that uses the template asks for it again and
        // reports it then.
        if (const Template* t = Template::find(p.templates[p.next], &error)) collectTemplates(t->root(), p.templates);
        ++p.next;
        // The last tenth is left for finish. The list can grow, so the share can step back: one of
        // two read gives 0.9 * 1 / 2 = 0.45, and if the second names four more, 0.9 * 2 / 6 = 0.3.
        p.load->progress = 0.9f * static_cast<float>(p.next) / static_cast<float>(p.templates.size());
        return;
    }
    std::shared_ptr<SceneLoad> load = p.load;
    Json scene = std::move(p.scene);
    pending_.reset();
    finish(*load, activate(world, load->name, scene));
}

void SceneManager::finish(SceneLoad& load, const std::string& error) {
    load.error = error;
    load.progress = 1;
    load.isDone = true;
    if (error.empty()) return;
    Log::error(error);
    if (onFailed_) onFailed_(load.name, error);
}

std::string SceneManager::activate(World& world, const std::string& name, const Json& scene) {
    // From here the old scene is gone, so a failure below leaves the new name active with none of
    // its entities.
    world.clearScene();
    activeName_ = name;
    const std::string file = sceneFile(name);
    const Json& entities = scene["entities"];
    // The whole scene is built before any created callback runs, so each behaviour finds the others.
    std::vector<Template> entries;
    entries.reserve(entities.size());
    for (size_t i = 0; i < entities.size(); ++i)
        entries.emplace_back(name + " entity " + std::to_string(i), file + ": entities[" + std::to_string(i) + "]", entities[i]);
    // References to other roots of the scene ("/Player") resolve once every entry is built.
    std::vector<Entity*> roots;
    std::vector<std::unique_ptr<TemplateBuilder>> builders;
    try {
        for (const Template& entry : entries) {
            // Each root has its own builder, kept because it holds the root's unresolved scene
            // references. It is stored before build runs, so a throw in build leaves one more
            // builder than roots.
            builders.push_back(std::make_unique<TemplateBuilder>(world));
            roots.push_back(&builders.back()->build(entry, nullptr));
        }
        for (auto& builder : builders) builder->resolveSceneRefs();
    } catch (const LoadError& e) {
        // If the third entry fails there are 2 roots and 3 builders, and the last builder knows
        // the unfinished tree. If resolving fails the counts are equal and the roots cover
        // everything.
        if (roots.size() < builders.size())
            if (Entity* partial = builders.back()->partialRoot()) world.destroy(*partial);
        for (Entity* root : roots) world.destroy(*root);
        return e.what();
    }
    // Templates that the scene's behaviours instantiate as they are created (a level's map) are part
    // of it: a scene without them would run broken.
    BuildFailures failures;
    for (Entity* root : roots) world.completeBuild(*root);
    if (!failures.first().empty()) {
        // Created callbacks may have added entities beyond the roots, so the whole scene is
        // cleared.
        world.clearScene();
        return failures.first();
    }
    if (onLoaded_) onLoaded_(name);
    return {};
}

}  // namespace rt
