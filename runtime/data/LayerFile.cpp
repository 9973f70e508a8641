/*
 * Checks the shape of the layer file, then sets the names by their position in the list.
 */
#include "runtime/data/LayerFile.h"

#include <nlohmann/json.hpp>

#include "runtime/core/Layers.h"
#include "runtime/data/Assets.h"

namespace rt {

bool loadLayerFile(const std::string& file, std::string& error) {
    std::string text;
    if (!Assets::readFile(file, text)) {
        error = file + ": cannot read the layer names";
        return false;
    }
    // Parsing without exceptions: broken text gives a discarded value, tested below before the key
    // is looked up.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("layers") || !j["layers"].is_array() ||
        j["layers"].size() > static_cast<size_t>(Layers::count)) {
        error = file + ": expected {\"layers\": [at most 32 names]}";
        return false;
    }
    const nlohmann::json& names = j["layers"];
    for (size_t i = 0; i < names.size(); ++i) {
        if (!names[i].is_string()) {
            error = file + ": layers[" + std::to_string(i) + "]: expected a name";
            return false;
        }
        // A list with fewer names than the limit leaves the remaining layers as they were.
        Layers::setName(static_cast<int>(i), names[i].get<std::string>());
    }
    return true;
}

}  // namespace rt
