#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/data/TiledMapTilesets.h"

namespace rt {

/// Collects a tile layer's solid tiles and turns them into collider entities: one per (layer, tag),
/// box tiles merged into rectangles, slope tiles as polygons. Positions are relative to the layer's
/// entity, which sits at the map's top-left corner.
class TiledMapColliders {
public:
    /// `tileWidth`/`tileHeight` in world units.
    TiledMapColliders(int columns, int rows, double tileWidth, double tileHeight);

    /// Adds the tile at (column, row), row 0 at the top; `gid` carries its flip flags.
    void add(int column, int row, uint32_t gid, const TiledMapSolidTile& tile);
    /// {"name": "Colliders <layer>[ <tag>]", "layer", "tag", "position", "behaviours"} for each group.
    Json entities() const;

private:
    struct Group {
        std::vector<bool> boxes;  // columns * rows, row-major from the top
        Json polygons = Json::array();
    };
    Json boxColliders(const Group& group) const;
    Json polygonCollider(int column, int row, uint32_t gid, const TiledMapSolidTile& tile) const;

    int columns_, rows_;
    double tileWidth_, tileHeight_;
    std::map<std::pair<std::string, std::string>, Group> groups_;  // sorted: stable output
};

}  // namespace rt
