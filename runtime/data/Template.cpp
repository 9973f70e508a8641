#include "runtime/data/Template.h"

#include <filesystem>

#include "runtime/core/LoadError.h"
#include "runtime/data/Assets.h"
#include "runtime/data/TiledMapConverter.h"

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

bool isTiledMap(const std::string& file, const Json& j) {
    return file.ends_with(".tmj") || file.ends_with(".tmx") || (j.is_object() && j.value("type", "") == "map");
}

Json parseFile(const std::string& file) {
    std::string text;
    if (!Assets::readFile(file, text)) throw LoadError(file + ": cannot read the file");
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw LoadError(file + ": broken JSON: " + e.what());
    }
}

}  // namespace

const Template* Template::load(const std::string& key, const std::string& resourcePath, const std::string& file,
                               std::string* error) {
    Cache& c = cache();
    if (auto it = c.loaded.find(key); it != c.loaded.end()) return it->second.get();
    if (auto it = c.failed.find(key); it != c.failed.end()) {
        if (error) *error = it->second;
        return nullptr;
    }
    try {
        Json root = parseFile(file);
        if (isTiledMap(file, root)) root = TiledMapConverter::convert(file, std::move(root));
        if (!root.is_object()) throw LoadError(file + ": a template must be a JSON object");
        auto t = std::make_unique<Template>(resourcePath, file, std::move(root));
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
    for (const char* ext : {".json", ".tmj"})
        if (fs::is_regular_file(base + ext)) return load("res:" + path, path, base + ext, error);
    if (error) *error = "no template \"" + path + "\" (looked for " + base + ".json and .tmj)";
    return nullptr;
}

const Template* Template::fromFile(const std::string& file, std::string* error) {
    if (!std::filesystem::is_regular_file(file)) {
        if (error) *error = file + ": no such file";
        return nullptr;
    }
    return load("file:" + file, file, file, error);
}

std::shared_ptr<const Template> Template::fromJson(std::string name, Json root) {
    std::string file = "<" + name + ">";
    return std::make_shared<const Template>(std::move(name), std::move(file), std::move(root));
}

void Template::clearCache() {
    cache().loaded.clear();
    cache().failed.clear();
}

}  // namespace rt
