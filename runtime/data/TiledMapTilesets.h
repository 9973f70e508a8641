#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/data/TiledMapJson.h"

namespace rt {

/// The physics a tileset tile gives through its `layer`, `tag` and `points` properties.
struct TiledMapSolidTile {
    struct Point {
        double x = 0, y = 0;  // tile units from the tile's bottom-left, y up
    };
    std::string layer;
    std::string tag;
    std::vector<Point> points;  // empty: the whole tile is a box
};

/// The tilesets of one map (embedded or external .tsj), and the gid -> tile lookup.
class TiledMapTilesets {
public:
    /// Tiled keeps the flip flags in the top bits of a gid.
    static constexpr uint32_t kFlipH = 0x80000000u, kFlipV = 0x40000000u, kFlipD = 0x20000000u;
    static constexpr uint32_t kFlags = 0xF0000000u;  // the three flips and the hexagonal rotation bit

    /// Reads the map's "tilesets" (external ones from their files); images must exist under the assets.
    explicit TiledMapTilesets(const TiledMapJson& map);

    /// The renderer's records: {"firstgid", "image", "columns", "tileWidth", "tileHeight", "margin",
    /// "spacing", "tileCount"}, by ascending firstgid.
    const Json& records() const { return records_; }
    /// The solid shape of the tile a gid (flags allowed, not 0) shows, or null when it is not solid;
    /// throws with `where` when the gid is in no tileset.
    const TiledMapSolidTile* solid(uint32_t gid, const std::string& where) const;

private:
    struct Tileset {
        uint32_t firstGid = 0;
        uint32_t count = 0;
        std::unordered_map<uint32_t, TiledMapSolidTile> solids;  // by local tile id
    };
    void read(const TiledMapJson& source, const Json& tileset, uint32_t firstGid, const std::string& where);
    void checkSupported(const TiledMapJson& source, const Json& tileset, const std::string& where) const;
    TiledMapSolidTile readSolid(const TiledMapJson& source, const Json& tile, const std::string& where) const;

    const TiledMapJson& map_;
    std::vector<Tileset> tilesets_;
    Json records_ = Json::array();
};

}  // namespace rt
