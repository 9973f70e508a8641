/*
 * Builds two tables from a map's tilesets: the drawing records and, for looking up collision
 * shapes, the gid ranges with their solid tiles. The constructor does all the reading, passing
 * embedded entries and external files through the same read, which first refuses unsupported
 * features. Both tables are then sorted by first gid, which solid relies on for its binary search.
 * The map is held by reference for its tile size and for error messages, so it must outlive this
 * object.
 */
#include "runtime/data/TiledMapTilesets.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace rt {
namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// "0,0 1,0 1,1" -> points; false on anything else.
bool parsePoints(const std::string& text, std::vector<TiledMapSolidTile::Point>& out) {
    std::istringstream in(text);
    std::string pair;
    while (in >> pair) {
        TiledMapSolidTile::Point p;
        char comma = 0;
        std::istringstream ps(pair);
        // Reading to the end of the pair rejects trailing characters: "1,0;" leaves the ";"
        // unread. A space inside a pair, as in "0, 1", also fails, because the text is split at
        // whitespace first.
        if (!(ps >> p.x >> comma >> p.y) || comma != ',' || !ps.eof()) return false;
        out.push_back(p);
    }
    return out.size() >= 3;
}

}  // namespace

TiledMapTilesets::TiledMapTilesets(const TiledMapJson& map) : map_(map) {
    const Json& list = map.list(map.root(), "tilesets", "");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = "tileset " + std::to_string(i);
        const Json& entry = list[i];
        const long long firstGid = map.integer(entry, "firstgid", where);
        // This check is what makes the casts to uint32_t below lossless.
        if (firstGid < 1 || firstGid >= kFlags) map.fail(where, "\"firstgid\" out of range");
        if (!entry.contains("source")) {
            read(map, entry, static_cast<uint32_t>(firstGid), where + " " + quoted(map.text(entry, "name", where, "")));
            continue;
        }
        // The external file exists only for this pass of the loop, so read has to copy whatever it
        // keeps. Its `where` is empty because errors raised through it already name that file.
        const TiledMapJson external = map.open(map.usedFile(map.text(entry, "source", where), "tileset file", where));
        read(external, external.root(), static_cast<uint32_t>(firstGid), "");
    }
    std::sort(tilesets_.begin(), tilesets_.end(), [](const Tileset& a, const Tileset& b) { return a.firstGid < b.firstGid; });
    std::sort(records_.begin(), records_.end(), [](const Json& a, const Json& b) { return a["firstgid"] < b["firstgid"]; });
}

void TiledMapTilesets::read(const TiledMapJson& source, const Json& ts, uint32_t firstGid, const std::string& where) {
    checkSupported(source, ts, where);
    Tileset set;
    set.firstGid = firstGid;
    const long long tileWidth = source.integer(ts, "tilewidth", where), tileHeight = source.integer(ts, "tileheight", where);
    const long long margin = source.integer(ts, "margin", where, 0), spacing = source.integer(ts, "spacing", where, 0);
    // Files from before Tiled 1.0 leave out the columns and the tile count: the image's size gives them.
    // (In doubles, clamped: a crafted size must not overflow.)
    const auto fitting = [&](const char* imageSize, long long tile) {
        const double pixels = static_cast<double>(source.integer(ts, imageSize, where));
        // The last tile has no gap after it, so one spacing is added back before dividing. An
        // image 72 px wide with margin 1, spacing 2 and 16 px tiles gives (72 - 2 + 2) / 18 = 4
        // columns. The lower bound of 1 on the divisor rules out division by zero, and a tile that
        // fits only partly is dropped by the floor.
        const double n = (pixels - 2.0 * static_cast<double>(margin) + static_cast<double>(spacing)) / std::max(1.0, static_cast<double>(tile) + static_cast<double>(spacing));
        return static_cast<long long>(std::clamp(std::floor(n), 0.0, static_cast<double>(kFlags)));
    };
    const long long columns = ts.contains("columns") ? source.integer(ts, "columns", where) : fitting("imagewidth", tileWidth);
    // The product is taken in doubles because two clamped values multiplied together can exceed a
    // 64-bit integer. The clamp that follows brings the count back into the range of uint32_t.
    const double count = ts.contains("tilecount") ? static_cast<double>(source.integer(ts, "tilecount", where))
                                                  : static_cast<double>(columns) * static_cast<double>(fitting("imageheight", tileHeight));
    set.count = static_cast<uint32_t>(std::clamp(count, 0.0, static_cast<double>(kFlags)));
    const std::string image = source.imagePath(source.usedFile(source.text(ts, "image", where), "image", where));
    records_.push_back({{"firstgid", firstGid},
                        {"image", image},
                        {"columns", columns},
                        {"tileWidth", tileWidth},
                        {"tileHeight", tileHeight},
                        {"margin", margin},
                        {"spacing", spacing},
                        {"tileCount", set.count}});
    for (const Json& tile : source.list(ts, "tiles", where)) {
        const long long id = source.integer(tile, "id", where);
        const std::string tileWhere = (where.empty() ? "" : where + ": ") + "tile " + std::to_string(id);
        // Ids are local to the tileset and start at 0, so with 100 tiles the last valid one is 99.
        if (id < 0 || id >= set.count) source.fail(tileWhere, "id out of the tileset's " + std::to_string(set.count) + " tiles");
        if (!source.list(tile, "animation", tileWhere).empty()) source.fail(tileWhere, "tile animations are not supported");
        if (tile.contains("objectgroup"))
            source.fail(tileWhere, "collision shapes drawn on tiles are not supported (give the tile \"layer\" and \"points\" properties)");
        TiledMapSolidTile solid = readSolid(source, tile, tileWhere);
        // Only tiles with a layer are stored, which is why a missing entry means "not solid" in
        // the lookup. If an id is listed twice, emplace keeps the first solid entry.
        if (!solid.layer.empty()) set.solids.emplace(static_cast<uint32_t>(id), std::move(solid));
    }
    tilesets_.push_back(std::move(set));
}

// What the renderer cannot draw as Tiled shows it is refused, never drawn wrongly.
void TiledMapTilesets::checkSupported(const TiledMapJson& source, const Json& ts, const std::string& where) const {
    if (!ts.contains("image")) source.fail(where, "a tileset of single images is not supported (use one image)");
    if (ts.contains("transparentcolor"))
        source.fail(where, "a transparent colour (\"transparentcolor\") is not supported: give the image an alpha channel");
    if (ts.contains("tileoffset")) {
        const Json& offset = source.member(ts, "tileoffset", where);
        // An offset of 0, 0 changes nothing and is let through.
        if (source.number(offset, "x", where, 0) != 0 || source.number(offset, "y", where, 0) != 0)
            source.fail(where, "tile offsets (\"tileoffset\") are not supported");
    }
    const std::string alignment = source.text(ts, "objectalignment", where, "unspecified");
    if (alignment != "unspecified" && alignment != "bottomleft") source.fail(where, "object alignment " + quoted(alignment) + " is not supported");
    const long long width = source.integer(ts, "tilewidth", where), height = source.integer(ts, "tileheight", where);
    // The size to match comes from the map, not from `source`, which may be an external tileset
    // file.
    const long long mapWidth = map_.integer(map_.root(), "tilewidth", ""), mapHeight = map_.integer(map_.root(), "tileheight", "");
    if (width != mapWidth || height != mapHeight)
        source.fail(where, "tiles of " + std::to_string(width) + "x" + std::to_string(height) + " px in a map of " + std::to_string(mapWidth) +
                               "x" + std::to_string(mapHeight) + " px tiles are not supported");
}

TiledMapSolidTile TiledMapTilesets::readSolid(const TiledMapJson& source, const Json& tile, const std::string& where) const {
    TiledMapSolidTile solid;
    std::string points;
    for (const Json& p : source.list(tile, "properties", where)) {
        const std::string name = source.text(p, "name", where);
        const std::string at = where + ": property " + quoted(name);
        // Called only for the three names below, so other properties may hold values of any type.
        // When a name is repeated, the last value wins.
        const auto str = [&] { return source.text(p, "value", at); };
        if (name == "layer") solid.layer = str();
        else if (name == "tag") solid.tag = str();
        else if (name == "points") points = str();
    }
    if (!points.empty() && !parsePoints(points, solid.points))
        source.fail(where + ": property \"points\"", "expected at least three points like \"0,0 1,0 1,1\"");
    // Without a layer the tile would be dropped as not solid and its tag or points silently lost,
    // so the combination is an error.
    if (solid.layer.empty() && (!solid.tag.empty() || !points.empty()))
        source.fail(where, "a tile with \"tag\" or \"points\" needs a \"layer\" to be solid");
    return solid;
}

const TiledMapSolidTile* TiledMapTilesets::solid(uint32_t gid, const std::string& where) const {
    const uint32_t id = gid & ~kFlags;
    // Finds the first tileset that starts after the id; the one before it is the only candidate.
    // With tilesets starting at 1 and 101, gid 0x80000069 loses its flip flag to become 105, and
    // the second tileset gives local tile 4.
    auto it = std::upper_bound(tilesets_.begin(), tilesets_.end(), id, [](uint32_t v, const Tileset& t) { return v < t.firstGid; });
    // The test for begin must come first, since nothing precedes the first tileset. The
    // subtraction catches ids in a gap or past the last tile: with 50 tiles from 101, id 160 is
    // local 59 and fails.
    if (it == tilesets_.begin() || id - std::prev(it)->firstGid >= std::prev(it)->count)
        map_.fail(where, "tile gid " + std::to_string(id) + " is in no tileset");
    const Tileset& set = *std::prev(it);
    auto found = set.solids.find(id - set.firstGid);
    // The pointer leads into this object's own table, which does not change after construction, so
    // it is valid while the object lives.
    return found == set.solids.end() ? nullptr : &found->second;
}

}  // namespace rt
