/*
 * Turns layer names into the numbers that the renderer sorts by, from one shared list ordered back
 * to front. The list is read from the assets when first needed, unless set has filled it before.
 */
#include "runtime/render/SortingLayers.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "runtime/core/Log.h"
#include "runtime/data/Assets.h"

namespace rt {

namespace {

std::vector<std::string> readFile() {
    const std::string file = Assets::path("sorting_layers.json");
    std::string text;
    try {
        if (!Assets::readFile(file, text)) throw std::runtime_error("cannot read the file");
        const auto root = nlohmann::json::parse(text);
        std::vector<std::string> names = root.at("sortingLayers").get<std::vector<std::string>>();
        if (names.empty()) throw std::runtime_error("\"sortingLayers\" is empty");
        return names;
    } catch (const std::exception& e) {
        Log::error("Sorting layers " + file + ": " + e.what() + "; drawing everything in \"Default\"");
        return {"Default"};
    }
}

}  // namespace

std::vector<std::string>& SortingLayers::storage() {
    static std::vector<std::string> list;
    return list;
}

const std::vector<std::string>& SortingLayers::names() {
    // An empty list means not loaded, so setting an empty one makes the next lookup read the file.
    // A failed read stores "Default" and is not repeated.
    if (storage().empty()) storage() = readFile();
    return storage();
}

void SortingLayers::set(std::vector<std::string> list) { storage() = std::move(list); }

int SortingLayers::index(std::string_view name) {
    const auto& list = names();
    const auto it = std::find(list.begin(), list.end(), name);
    if (it != list.end()) return static_cast<int>(it - list.begin());
    // The renderer looks layers up for each enabled drawable in every drawn frame, so warned names
    // are remembered.
    static std::vector<std::string> warned;
    if (std::find(warned.begin(), warned.end(), name) == warned.end()) {
        warned.emplace_back(name);
        Log::warning("Unknown sorting layer \"" + std::string(name) + "\": drawn as \"Default\"");
    }
    // Without a "Default" layer, unknown names go to the rearmost one.
    const auto def = std::find(list.begin(), list.end(), "Default");
    return def == list.end() ? 0 : static_cast<int>(def - list.begin());
}

}  // namespace rt
