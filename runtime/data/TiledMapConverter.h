#pragma once
#include <string>

#include "runtime/data/Template.h"

namespace rt {

/// Turns a Tiled JSON map (orthogonal, finite) into a template: the entity tree described in
/// docs/data-format.md ("Tiled maps"), which the template loader then builds and checks.
class TiledMapConverter {
public:
    /// Reads `mapFile` (.tmj/.json) with its external tilesets and object templates. Throws LoadError
    /// "<file>: <where>: <what>" for broken or unsupported input and for missing files or objects.
    static Json convert(const std::string& mapFile);
    /// The same for a map file the caller has already parsed into `map`.
    static Json convert(const std::string& mapFile, Json map);
};

}  // namespace rt
