/*
 * Reads templates and Tiled maps from disk and keeps each one in a process-wide cache, so callers
 * share it through plain pointers. find and fromFile turn a path into a prefixed key, and load
 * answers from the cache or reads, converts and stores the file. Broken files are remembered as
 * well, until clearCache. Templates from fromJson stay outside the cache and belong to the
 * caller's shared pointer.
 */
#include "runtime/data/Template.h"

#include <filesystem>

#include "runtime/core/LoadError.h"
#include "runtime/data/Assets.h"
#include "runtime/data/JsonFile.h"
#include "runtime/data/TiledMapConverter.h"
#include "runtime/data/TiledMapJson.h"

namespace rt {
namespace {

struct Cache {
    std::unordered_map<std::string, std::unique_ptr<Template>> loaded;
    std::unordered_map<std::string, std::string> failed;  // key -> error, so a broken file is read once
};

Cache& cache() {
    static Cache c;
    return c;
}

// Tiled files say what they are in "type"; anything else there is a template's own business.
std::string tiledType(const Json& j) {
    const auto it = j.is_object() ? j.find("type") : j.end();
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool isTiledMapFile(const std::string& file, const Json& j) {
    return file.ends_with(".tmj") || file.ends_with(".tmx") || tiledType(j) == "map";
}

}  // namespace

const Template* Template::load(const std::string& key, const std::string& resourcePath, const std::string& file,
                               TiledMapConverter::Files mapFiles, std::string* error) {
    Cache& c = cache();
    if (auto it = c.loaded.find(key); it != c.loaded.end()) return it->second.get();
    if (auto it = c.failed.find(key); it != c.failed.end()) {
        if (error) *error = it->second;
        return nullptr;
    }
    try {
        Json root = TiledMapJson::isXmlFile(file) ? TiledMapJson(file).root() : readJsonFile(file);
        if (file.ends_with(".tsj") || tiledType(root) == "tileset") throw LoadError(file + ": a Tiled tileset, not a map");
        const bool tiledMap = isTiledMapFile(file, root);
        if (tiledMap) root = TiledMapConverter::convert(file, std::move(root), mapFiles);
        if (!root.is_object()) throw LoadError(file + ": a template must be a JSON object");
        auto t = std::make_unique<Template>(resourcePath, file, std::move(root), tiledMap);
        const Template* ptr = t.get();
        c.loaded[key] = std::move(t);
        return ptr;
    } catch (const LoadError& e) {
        c.failed[key] = e.what();
        if (error) *error = e.what();
        return nullptr;
    }
}

const Template* Template::find(std::string_view resourcePath, std::string* error) {
    namespace fs = std::filesystem;
    const std::string path(resourcePath);
    const std::string base = Assets::path("templates/" + path);
    // The first file found wins, so with both Town.json and Town.tmx the .json is used. The disk
    // is looked at on each call, and a missing file is not remembered as failed.
    for (const char* ext : {".json", ".tmj", ".tmx"})
        if (fs::is_regular_file(base + ext)) return load("res:" + path, path, base + ext, TiledMapConverter::Files::AssetsOnly, error);
    if (error) *error = "no template \"" + path + "\" (looked for " + base + ".json, .tmj and .tmx)";
    return nullptr;
}

// Uses a "file:" key, apart from the "res:" key of find, since the same map may be converted under
// different rules on which files it can use.
const Template* Template::fromFile(const std::string& file, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        if (error) *error = file + ": no such file";
        return nullptr;
    }
    // A map played from the command line may use the tilesets and images in its own folder.
    return load("file:" + file, file, file, TiledMapConverter::Files::AlsoBesideTheMap, error);
}

std::shared_ptr<const Template> Template::fromJson(std::string name, Json root) {
    std::string file = "<" + name + ">";
    return std::make_shared<const Template>(std::move(name), std::move(file), std::move(root));
}

std::vector<const Template*> Template::loaded() {
    std::vector<const Template*> out;
    for (const auto& entry : cache().loaded) out.push_back(entry.second.get());
    return out;
}

bool Template::reloadFile(const std::string& file, std::string* error) {
    Cache& c = cache();
    // Keys are gathered first because the loop below changes the map. One file can be held under
    // both a "res:" and a "file:" key; its path must be spelled as it was when loaded.
    std::vector<std::string> keys;
    for (const auto& [key, t] : c.loaded)
        if (t->file_ == file) keys.push_back(key);
    if (keys.empty() && error) *error = file + ": not a loaded template";
    for (const std::string& key : keys) {
        // Loaded afresh under its key, then moved into the old object, which holders point at.
        std::unique_ptr<Template> kept = std::move(c.loaded[key]);
        // With the key gone, load cannot answer from the cache and has to read the file.
        c.loaded.erase(key);
        // A map played from its file may use files beside it, as when it was first loaded.
        const auto files = key.starts_with("file:") ? TiledMapConverter::Files::AlsoBesideTheMap : TiledMapConverter::Files::AssetsOnly;
        const Template* fresh = load(key, kept->resourcePath_, file, files, error);
        const bool loaded = fresh != nullptr;
        if (loaded) {
            // The content is copied so that the old address serves it; references into the former
            // root() do not survive this.
            kept->root_ = fresh->root_;
            kept->tiledMap_ = fresh->tiledMap_;
        }
        // Drops the error a failed reload has just stored; the old object then goes back under its
        // key, replacing the fresh one, so find goes on serving it.
        c.failed.erase(key);
        c.loaded[key] = std::move(kept);
        if (!loaded) return false;
    }
    return !keys.empty();
}

void Template::clearCache() {
    // Destroys the templates, so pointers from find, fromFile and loaded must not be used
    // afterwards.
    cache().loaded.clear();
    cache().failed.clear();
}

}  // namespace rt
