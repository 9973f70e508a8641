#pragma once
#include <cstdint>
#include <string>

#include "runtime/core/FieldCodec.h"

namespace rt {

/// One tileset of a tile map: tiles firstgid .. firstgid + tileCount - 1 cut from `image`
/// (an assets-relative PNG path, or an absolute one for a designer's map in their own folder) in
/// rows of `columns`.
struct TileSet {
    int firstgid = 1;
    std::string image;
    int columns = 1;
    int tileWidth = 32, tileHeight = 32;
    int margin = 0, spacing = 0;
    int tileCount = 0;
    bool operator==(const TileSet&) const = default;
    /// Whether `image` is a file of its own rather than under the assets folder.
    bool outsideAssets() const { return !image.empty() && image.front() == '/'; }
};

/// Tile gids: unsigned 32-bit numbers (Tiled keeps flip flags in the top bits, beyond int's range).

/// {"firstgid", "image", "columns", "tileWidth", "tileHeight", "margin", "spacing", "tileCount"}.
template <> struct FieldCodec<TileSet> {
    static constexpr const char* type = "tileset";
    static void read(const Json& j, TileSet& v, FieldContext& c);
    static Json write(const TileSet& v);
};

}  // namespace rt
