/*
 * Describes the game's templates as Tiled object types and writes them to one JSON file. writeTo()
 * calls objectTypes(), which lists the template files, has a local TemplateProbes build them in
 * turn and makes properties of the fields of the root's behaviours, with the built values as
 * defaults. Fields whose type propertyType() does not know are left out. A template that does not
 * build stops the export with its error.
 */
#include "leveltools/TiledTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "leveltools/TemplateProbes.h"
#include "runtime/core/Entity.h"
#include "runtime/core/LoadError.h"
#include "runtime/core/TypeInfo.h"
#include "runtime/data/Assets.h"

namespace leveltools {
namespace fs = std::filesystem;
namespace {

// Codec types that a map property can carry, and the Tiled type that carries each. Enums and
// resource names (sprites, sounds, templates, keys) are written by name.
const std::map<std::string, const char*, std::less<>> kTiledTypeOfCodec = {
    {"bool", "bool"},      {"int", "int"},        {"uint", "int"},          {"float", "float"},
    {"string", "string"},  {"enum", "string"},    {"template", "string"},   {"sprite", "string"},
    {"clip", "string"},    {"animator", "string"}, {"animoverride", "string"}, {"key", "string"},
    {"color", "color"},    {"entity", "object"}};

// Object type colours in Tiled's list, one per template folder, so related types read alike.
constexpr const char* kFolderColours[] = {"#ff4f8fd8", "#ffd8744f", "#ff5fb35a", "#ffb35ab0",
                                          "#ffd8c24f", "#ff4fc8d8", "#ff9a9aa0", "#ffd84f7a"};

// Two hex digits, rounded after clamping: 0.5 gives 127.5, so 128 and "80"; 0.6 gives 153 and
// "99".
std::string hexByte(float unit) {
    char out[3];
    std::snprintf(out, sizeof out, "%02x", static_cast<unsigned>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f)));
    return out;
}

// A float as the shortest decimal that reads back as the same float, so 0.3 stays 0.3.
double shortFloat(double v) {
    char text[32];
    // 0.3f widened to double is about 0.3000000119; seven significant digits print it as 0.3.
    std::snprintf(text, sizeof text, "%.7g", v);
    return std::strtod(text, nullptr);
}

Json tiledValue(const Json& value, const std::string& tiledType) {
    // Object ids belong to one map, so the default is 0, Tiled's empty reference.
    if (tiledType == "object") return 0;
    if (tiledType == "color") {
        if (!value.is_array() || value.size() != 4) return "#ffffffff";
        // The array is red, green, blue, alpha, while Tiled writes alpha first: [1, 0.6, 0, 0.5]
        // becomes "#80ff9900".
        return "#" + hexByte(value[3].get<float>()) + hexByte(value[0].get<float>()) + hexByte(value[1].get<float>()) +
               hexByte(value[2].get<float>());
    }
    if (tiledType == "string") return value.is_string() ? value : Json("");
    if (tiledType == "float") return value.is_number() ? Json(shortFloat(value.get<double>())) : Json(0.0);
    return value;
}

Json propertiesOf(const rt::Entity& root) {
    Json properties = Json::array();
    std::set<std::string> seen;
    for (const auto& b : root.behaviours()) {
        if (!b->type()) continue;
        for (const rt::FieldInfo& field : b->type()->fields) {
            const char* type = TiledTypes::propertyType(field);
            const std::string name = b->type()->name + "." + field.name;
            if (!type || !seen.insert(name).second) continue;  // "Type.field" names the first of a type
            properties.push_back({{"name", name}, {"type", type}, {"value", tiledValue(field.write(*b), type)}});
        }
    }
    return properties;
}

std::vector<std::string> templateNames() {
    const fs::path folder = rt::Assets::path("templates");
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().lexically_relative(folder).replace_extension().generic_string());
    // Directory order is unspecified; sorting keeps the written file the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// A plain byte sum picks the colour, so it does not change between runs: "Level" adds up to 504,
// which is 0 modulo 8, the first colour. A name without a slash is summed whole, and two folders
// may share a colour.
const char* colourOf(const std::string& templateName) {
    const std::string folder = templateName.substr(0, templateName.find('/'));
    size_t sum = 0;
    for (char c : folder) sum += static_cast<unsigned char>(c);
    return kFolderColours[sum % std::size(kFolderColours)];
}

}  // namespace

const char* TiledTypes::propertyType(const rt::FieldInfo& field) {
    const auto it = kTiledTypeOfCodec.find(field.type);
    return it == kTiledTypeOfCodec.end() ? nullptr : it->second;
}

Json TiledTypes::objectTypes() {
    TemplateProbes probes;
    Json types = Json::array();
    for (const std::string& name : templateNames()) {
        std::string error;
        const rt::Entity* root = probes.root(name, error);
        if (!root) throw rt::LoadError(error);
        types.push_back({{"name", name}, {"color", colourOf(name)}, {"properties", propertiesOf(*root)}});
    }
    return types;
}

std::string TiledTypes::writeTo(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "no folder " + folder.string();
    const fs::path file = folder / kFileName;
    std::string text;
    try {
        // Built in full before the file is opened, because opening truncates it: a broken template
        // leaves the old file as it was.
        text = objectTypes().dump(4) + "\n";
    } catch (const rt::LoadError& e) {
        return e.what();
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a late write error shows in the state tested below.
    out.close();
    return out ? "" : "cannot write " + file.string();
}

}  // namespace leveltools
