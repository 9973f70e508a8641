#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace rt {

using Json = nlohmann::json;

/// Turns a Tiled map (orthogonal; JSON or XML; finite or infinite) into a template: the entity tree
/// described in docs/data-format.md ("Tiled maps"), which the template loader then builds and checks.
class TiledMapConverter {
public:
    /// Where the files a map uses (tilesets, templates, images) may lie: a shipped map's only under
    /// the assets folder; a map a designer plays from the command line also in its own folder.
    enum class Files { AssetsOnly, AlsoBesideTheMap };

    /// Reads `mapFile` (.tmj/.json or .tmx) with its external tilesets and object templates. Throws
    /// LoadError "<file>: <where>: <what>" for broken or unsupported input and for missing files or objects.
    static Json convert(const std::string& mapFile, Files files = Files::AssetsOnly);
    /// The same for a JSON map file the caller has already parsed into `map`.
    static Json convert(const std::string& mapFile, Json map, Files files = Files::AssetsOnly);
    /// The same for a map file's text (either format) the caller has already read.
    static Json convertText(const std::string& mapFile, const std::string& text, Files files = Files::AssetsOnly);
};

}  // namespace rt
