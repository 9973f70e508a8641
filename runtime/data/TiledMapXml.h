#pragma once
#include <string>

#include "runtime/data/Template.h"

namespace rt {

/// Reads Tiled's XML files (.tmx maps, .tsx tilesets, .tx object templates) into the document that
/// Tiled's JSON format holds for the same file, so one converter serves both formats. Attributes keep
/// their names, children become the JSON lists ("layers", "objects", "tiles", "properties"), and tile
/// data stays as written (CSV or base64 text, or a list of gids for <tile> elements) for the converter
/// to decode. Throws LoadError "<file>: line <n>: <what>" for broken XML or values of the wrong kind.
class TiledMapXml {
public:
    static Json read(const std::string& file, const std::string& text);
};

}  // namespace rt
