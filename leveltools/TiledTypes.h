#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace rt {
struct FieldInfo;
}

namespace leveltools {

using Json = nlohmann::json;

/// Tiled's view of the game's templates: each template an object type whose properties are the
/// `Type.field`s of its root's behaviours, with the template's values as defaults.
class TiledTypes {
public:
    /// The name of the objecttypes file in the Tiled folder.
    static constexpr const char* kFileName = "objecttypes.json";

    /// The Tiled property type ("bool", "int", "float", "string", "color", "object") a map sets
    /// this field with, or null when no map property can set it (vectors, lists, records).
    static const char* propertyType(const rt::FieldInfo& field);

    /// Tiled 1.8's object types (JSON) of every template under assets/templates/, by name.
    /// Throws LoadError when a template cannot be built.
    static Json objectTypes();

    /// Writes objectTypes() to `folder`/objecttypes.json; "" or what went wrong.
    static std::string writeTo(const std::filesystem::path& folder);
};

}  // namespace leveltools
