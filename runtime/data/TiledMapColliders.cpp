/*
 * Merges a layer's solid tiles into few colliders. Tiles are first sorted into groups by layer and
 * tag: a full tile is marked in the group's grid, an outlined one becomes a polygon at once.
 * entities() then merges each grid into rectangles and emits one entity per group, so tiles added
 * after it are not in its result. Rows count downwards while the output's y points up, hence the
 * negated heights.
 */
#include "runtime/data/TiledMapColliders.h"

namespace rt {

TiledMapColliders::TiledMapColliders(int columns, int rows, double tileWidth, double tileHeight)
    : columns_(columns), rows_(rows), tileWidth_(tileWidth), tileHeight_(tileHeight) {}

void TiledMapColliders::add(int column, int row, uint32_t gid, const TiledMapSolidTile& tile) {
    Group& g = groups_[{tile.layer, tile.tag}];
    if (!tile.points.empty()) {
        g.polygons.push_back(polygonCollider(column, row, gid, tile));
        return;
    }
    // The grid is made at the group's first full tile; a group of outlined tiles alone keeps it
    // empty, and boxColliders() then skips its scan.
    if (g.boxes.empty()) g.boxes.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), false);
    g.boxes[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)] = true;
}

Json TiledMapColliders::entities() const {
    Json out = Json::array();
    for (const auto& [key, group] : groups_) {
        const auto& [layer, tag] = key;
        Json e = {{"name", "Colliders " + layer + (tag.empty() ? "" : " " + tag)},
                  {"layer", layer},
                  {"position", {0, 0, 0}},
                  {"behaviours", boxColliders(group)}};
        if (!tag.empty()) e["tag"] = tag;
        for (const Json& p : group.polygons) e["behaviours"].push_back(p);
        out.push_back(std::move(e));
    }
    return out;
}

// Horizontal runs per row; a run continues the rectangle above it when it spans the same columns.
Json TiledMapColliders::boxColliders(const Group& group) const {
    struct Rect {
        int column, row, width, height;
    };
    std::vector<Rect> done;
    std::map<std::pair<int, int>, Rect> open;  // by (first column, width)
    const auto at = [&](int c, int r) {
        return group.boxes[static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c)];
    };
    for (int r = 0; r < rows_ && !group.boxes.empty(); ++r) {
        std::map<std::pair<int, int>, Rect> next;
        for (int c = 0; c < columns_;) {
            if (!at(c, r)) {
                ++c;
                continue;
            }
            int end = c;
            while (end < columns_ && at(end, r)) ++end;
            const std::pair<int, int> key{c, end - c};
            // The key must match exactly: runs of columns 2 to 4 in two rows give one 3 x 2
            // rectangle, but a second run of 2 to 5 has the key (2, 4) and starts its own.
            auto above = open.find(key);
            if (above != open.end()) {
                ++above->second.height;
                next.emplace(key, above->second);
                open.erase(above);
            } else {
                next.emplace(key, Rect{c, r, end - c, 1});
            }
            c = end;
        }
        // What is still open found no equal run in this row, so it cannot grow further.
        for (const auto& [k, rect] : open) done.push_back(rect);
        open = std::move(next);
    }
    for (const auto& [k, rect] : open) done.push_back(rect);

    Json boxes = Json::array();
    for (const Rect& rect : done) {
        // The offset is the rectangle's centre: column 2, width 3 and tiles 1 unit wide give x = 2
        // + 1.5 = 3.5.
        const double w = rect.width * tileWidth_, h = rect.height * tileHeight_;
        boxes.push_back({{"type", "BoxCollider2D"},
                         {"offset", {rect.column * tileWidth_ + w / 2, -(rect.row * tileHeight_ + h / 2)}},
                         {"size", {w, h}}});
    }
    return boxes;
}

Json TiledMapColliders::polygonCollider(int column, int row, uint32_t gid, const TiledMapSolidTile& tile) const {
    Json points = Json::array();
    const double left = column * tileWidth_, bottom = -(row + 1) * tileHeight_;
    for (TiledMapSolidTile::Point p : tile.points) {
        // Tiled applies the diagonal flip first, in its y-down tile space.
        double x = p.x, y = 1 - p.y;
        // The order matters: with both D and H set, (0.25, 0) is swapped to (0, 0.25), then
        // mirrored to (1, 0.25); mirroring first would end at (0, 0.75).
        if (gid & TiledMapTilesets::kFlipD) std::swap(x, y);
        if (gid & TiledMapTilesets::kFlipH) x = 1 - x;
        if (gid & TiledMapTilesets::kFlipV) y = 1 - y;
        points.push_back({left + x * tileWidth_, bottom + (1 - y) * tileHeight_});
    }
    return {{"type", "PolygonCollider2D"}, {"points", std::move(points)}};
}

}  // namespace rt
