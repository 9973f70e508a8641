/*
 * Draws the visible part of a tile grid, one quad for each cell that has a tile. The view is
 * carried into map space to find the range of cells; each cell's gid then selects a tileset and a
 * rectangle in its image. Flips change only the texture coordinates, not the quad's corners.
 */
#include "runtime/render/TileMapRenderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Entity.h"
#include "runtime/render/RenderContext.h"
#include "runtime/render/TextureCache.h"

namespace rt {

uint32_t TileMapRenderer::gidAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= width || row >= height) return 0;
    const size_t i = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column);
    // The list may be shorter than width times height; cells beyond its end count as empty.
    return i < data.size() ? data[i] : 0;
}

const TileSet* TileMapRenderer::tilesetOf(uint32_t gid) const {
    const int id = static_cast<int>(gid & kGidMask);
    const TileSet* found = nullptr;
    // Takes the highest firstgid not above the id, whatever the order of the list: with sets
    // starting at 1 and 101, id 150 belongs to the second.
    for (const TileSet& t : tilesets)
        if (t.firstgid <= id && (!found || t.firstgid > found->firstgid)) found = &t;
    // With firstgid 101 and tileCount 50, ids 101 to 150 match and 151 gives null. A tileCount of
    // 0 is treated as 1, so only firstgid itself matches.
    return found && id - found->firstgid < std::max(found->tileCount, 1) ? found : nullptr;
}

void TileMapRenderer::draw(RenderContext& context) const {
    if (width <= 0 || height <= 0 || tileSize.x <= 0 || tileSize.y <= 0) return;
    const Affine toWorld = entity().localToWorld();
    const Affine toLocal = toWorld.inverse();

    // Only the cells under the view: the view's corners in map space bound them.
    const Vec2 lo = context.viewMin(), hi = context.viewMax();
    Vec2 localMin{INFINITY, INFINITY}, localMax{-INFINITY, -INFINITY};
    // All four corners are needed, since under a rotated entity any of them can be the outermost.
    for (const Vec2 corner : {lo, hi, Vec2{lo.x, hi.y}, Vec2{hi.x, lo.y}}) {
        const Vec2 p = toLocal.apply(corner);
        localMin = {std::min(localMin.x, p.x), std::min(localMin.y, p.y)};
        localMax = {std::max(localMax.x, p.x), std::max(localMax.y, p.y)};
    }
    const int c0 = std::max(0, static_cast<int>(std::floor(localMin.x / tileSize.x)));
    const int c1 = std::min(width - 1, static_cast<int>(std::floor(localMax.x / tileSize.x)));
    // Rows count downwards while y goes up, so the top of the view gives the first row: with tiles
    // 1 high and local y from -4.5 to -1.5, rows 1 to 4 are drawn. A map out of view gives an
    // empty range.
    const int r0 = std::max(0, static_cast<int>(std::floor(-localMax.y / tileSize.y)));
    const int r1 = std::min(height - 1, static_cast<int>(std::floor(-localMin.y / tileSize.y)));

    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const uint32_t gid = gidAt(c, r);
            if ((gid & kGidMask) == 0) continue;
            const TileSet* set = tilesetOf(gid);
            if (!set) continue;
            const Vec2 bl{static_cast<float>(c) * tileSize.x, -static_cast<float>(r + 1) * tileSize.y};
            const Vec2 tr = bl + tileSize;
            const RenderContext::Quad corners{toWorld.apply(bl), toWorld.apply({tr.x, bl.y}), toWorld.apply(tr), toWorld.apply({bl.x, tr.y})};
            const Texture* t = set->outsideAssets() ? context.textures().file(set->image) : context.textures().asset(set->image);
            if (!t) {
                context.worldQuad(nullptr, corners, RenderContext::kFullUv, color);
                continue;
            }
            const int id = static_cast<int>(gid & kGidMask) - set->firstgid;
            // With 8 columns of 32 pixel tiles, margin 1 and spacing 2, local id 10 is column 2,
            // row 1, and starts at pixel (69, 35).
            const int px = set->margin + (id % set->columns) * (set->tileWidth + set->spacing);
            const int py = set->margin + (id / set->columns) * (set->tileHeight + set->spacing);
            const float u0 = static_cast<float>(px) / static_cast<float>(t->width);
            const float v0 = static_cast<float>(py) / static_cast<float>(t->height);
            const float du = static_cast<float>(set->tileWidth) / static_cast<float>(t->width);
            const float dv = static_cast<float>(set->tileHeight) / static_cast<float>(t->height);
            // Tiled flips the diagonal first, then horizontally and vertically: per corner (in image
            // space, y down) apply the two flips, then swap the axes.
            RenderContext::Quad uv;
            // In the same order as `corners`: bottom left, bottom right, top right, top left. The
            // two must stay in step.
            const Vec2 image[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            for (int i = 0; i < 4; ++i) {
                float a = (gid & kFlipHorizontal) ? 1 - image[i].x : image[i].x;
                float b = (gid & kFlipVertical) ? 1 - image[i].y : image[i].y;
                // With the horizontal and diagonal bits set, the top-left corner (0, 0) becomes
                // (1, 0) and then (0, 1), the image's bottom left: a quarter turn clockwise.
                if (gid & kFlipDiagonal) std::swap(a, b);
                uv[i] = {u0 + a * du, v0 + b * dv};
            }
            context.worldQuad(t->texture, corners, uv, color);
        }
}

}  // namespace rt
