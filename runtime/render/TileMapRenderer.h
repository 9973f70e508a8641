#pragma once
#include <cstdint>
#include <vector>

#include "runtime/core/Color.h"
#include "runtime/core/Vector.h"
#include "runtime/render/Drawable.h"
#include "runtime/render/TileSet.h"

namespace rt {

/// Draws a grid of tiles. The entity sits at the map's top-left corner; world y goes up, so row r
/// draws at y = -(r + 1) * tileSize.y from it. Gids keep Tiled's flip bits (31 horizontal, 30
/// vertical, 29 diagonal; 28, a hexagonal map's turn, means nothing here); 0 is an empty cell.
class TileMapRenderer : public Drawable {
public:
    static constexpr uint32_t kFlipHorizontal = 0x80000000u;
    static constexpr uint32_t kFlipVertical = 0x40000000u;
    static constexpr uint32_t kFlipDiagonal = 0x20000000u;
    static constexpr uint32_t kGidMask = 0x0FFFFFFFu;

    int width = 0, height = 0;            ///< in tiles
    std::vector<uint32_t> data;           ///< gids, row-major, top row first
    std::vector<TileSet> tilesets;        ///< by ascending firstgid
    Vec2 tileSize{1, 1};                  ///< world size of one tile
    Color color;

    /// The gid at a cell with its flip bits, 0 outside the map.
    uint32_t gidAt(int column, int row) const;
    /// The tileset holding a gid (flip bits ignored), or null.
    const TileSet* tilesetOf(uint32_t gid) const;

    void draw(RenderContext& context) const override;
};

}  // namespace rt
