/*
 * Turns settled file changes into a reload of the running level. poll() takes the watcher's list
 * and passes it to reload(), which reloads changed templates first, then the map, then hands the
 * map to LevelManager. The first failure ends the reload through failed(), which logs and keeps
 * the message; a success clears it and gives the watcher a newly gathered list, since an edited
 * map may name other files.
 */
#include "leveltools/LiveReload.h"

#include <algorithm>
#include <filesystem>

#include "runtime/core/Log.h"
#include "runtime/core/LoadError.h"
#include "runtime/data/Template.h"
#include "runtime/data/TiledMapJson.h"
#include "session/LevelManager.h"

namespace leveltools {
namespace fs = std::filesystem;
using Json = nlohmann::json;
namespace {

// Tiled names the files a map or tileset reads under these keys, relative to itself.
constexpr const char* kFileKeys[] = {"source", "template", "image"};

// Walks the JSON at any nesting and appends the files it names, resolved against the folder of
// `file`: "../tiles/b.json" in levels/a.json becomes tiles/b.json. `depth` is how many further
// files deep it opens what it finds, which also ends a cycle of files naming each other.
void addReferenced(const std::string& file, const Json& j, std::vector<std::string>& out, int depth) {
    if (j.is_array())
        for (const Json& item : j) addReferenced(file, item, out, depth);
    if (!j.is_object()) return;
    for (const auto& [key, value] : j.items()) {
        if (!value.is_string() || std::find(std::begin(kFileKeys), std::end(kFileKeys), key) == std::end(kFileKeys)) {
            addReferenced(file, value, out, depth);
            continue;
        }
        const std::string used = (fs::path(file).parent_path() / value.get<std::string>()).lexically_normal().string();
        out.push_back(used);
        if (depth > 0 && key != "image") {
            try {
                addReferenced(used, rt::TiledMapJson(used).root(), out, depth - 1);
            } catch (const rt::LoadError&) {
                // Missing or broken: still watched, so that its repair reloads the level.
            }
        }
    }
}

bool isLoadedTemplate(const std::string& file) {
    const std::vector<const rt::Template*> loaded = rt::Template::loaded();
    return std::any_of(loaded.begin(), loaded.end(), [&](const rt::Template* t) { return t->file() == file; });
}

}  // namespace

// mapFile_ is declared before watcher_ and so is set by the time usedFiles() reads it here.
LiveReload::LiveReload(std::string mapFile) : mapFile_(std::move(mapFile)), watcher_(usedFiles()) {}

void LiveReload::poll() {
    const std::vector<std::string> changed = watcher_.takeChanges();
    if (!changed.empty()) reload(changed);
}

std::string LiveReload::reload(const std::vector<std::string>& changed) {
    std::string error;
    // A changed file that is no loaded template, such as an image, needs no step of its own here.
    for (const std::string& file : changed)
        if (file != mapFile_ && isLoadedTemplate(file) && !rt::Template::reloadFile(file, &error)) return failed(error);
    // The map last: converting it reads its tilesets and object templates afresh.
    const rt::Template* map = rt::Template::reloadFile(mapFile_, &error) ? rt::Template::fromFile(mapFile_, &error) : nullptr;
    if (!map) return failed(error);
    if (!LevelManager::Instance) return failed(mapFile_ + ": no level is being played to reload");
    error = LevelManager::Instance->ReloadMap(*map);
    if (!error.empty()) return failed(error);
    rt::Log::info("Reloaded " + mapFile_);
    error_.clear();
    watcher_.watch(usedFiles());
    return "";
}

std::string LiveReload::failed(std::string error) {
    rt::Log::error("The saved level does not load, the last good one goes on: " + error);
    error_ = std::move(error);
    return error_;
}

std::vector<std::string> LiveReload::usedFiles() const {
    std::vector<std::string> files{mapFile_};
    try {
        addReferenced(mapFile_, rt::TiledMapJson(mapFile_).root(), files, 1);
    } catch (const rt::LoadError&) {
        // Unreadable: the map itself and the templates are still watched, so its repair reloads.
    }
    for (const rt::Template* t : rt::Template::loaded())
        if (!t->file().starts_with("<")) files.push_back(t->file());
    // unique() drops only neighbours, so the sort must come first; a tileset shared by two object
    // templates is found twice.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

}  // namespace leveltools
