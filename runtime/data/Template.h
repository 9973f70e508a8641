#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/data/TiledMapConverter.h"

namespace rt {

using Json = nlohmann::json;

/// A stored entity tree (JSON, or a Tiled map converted to the same form), ready to instantiate.
class Template {
public:
    Template(std::string resourcePath, std::string file, Json root, bool tiledMap = false)
        : resourcePath_(std::move(resourcePath)), file_(std::move(file)), root_(std::move(root)), tiledMap_(tiledMap) {}

    /// "HealthBar", "LevelMap/Final Level/Level Map 1", or the file path for maps loaded by file.
    const std::string& resourcePath() const { return resourcePath_; }
    /// The file it came from, for error messages.
    const std::string& file() const { return file_; }
    const Json& root() const { return root_; }
    /// Made from a Tiled map (not a template file).
    bool isTiledMap() const { return tiledMap_; }

    /// The template at a resource path under assets/templates/ (.json, else a Tiled .tmj or .tmx), loaded
    /// once. Null when missing or broken; `error` then says which file and what is wrong.
    static const Template* find(std::string_view resourcePath, std::string* error = nullptr);
    /// A template or Tiled map from any file (a level played with --map); a map may use files beside it.
    static const Template* fromFile(const std::string& file, std::string* error = nullptr);
    /// A template made from JSON in memory (tests, tools).
    static std::shared_ptr<const Template> fromJson(std::string name, Json root);
    /// Every template loaded so far.
    static std::vector<const Template*> loaded();
    /// Forgets every loaded template (files changed on disk).
    static void clearCache();
    /// Reads a loaded template's file again, in place: pointers to it stay valid and the next
    /// instantiation uses the new content. False with `error` when it no longer loads (the old
    /// content stays) or no loaded template comes from `file`.
    static bool reloadFile(const std::string& file, std::string* error = nullptr);

private:
    static const Template* load(const std::string& key, const std::string& resourcePath, const std::string& file,
                                TiledMapConverter::Files mapFiles, std::string* error);
    std::string resourcePath_;
    std::string file_;
    Json root_;
    bool tiledMap_;
};

}  // namespace rt
