#include "runtime/data/TiledMapTilesets.h"

#include <algorithm>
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
        if (firstGid < 1 || firstGid >= kFlags) map.fail(where, "\"firstgid\" out of range");
        if (!entry.contains("source")) {
            read(map, entry, static_cast<uint32_t>(firstGid), where + " " + quoted(map.text(entry, "name", where, "")));
            continue;
        }
        const TiledMapJson external = map.open(map.usedFile(map.text(entry, "source", where), "tileset file", where));
        read(external, external.root(), static_cast<uint32_t>(firstGid), "");
    }
    std::sort(tilesets_.begin(), tilesets_.end(), [](const Tileset& a, const Tileset& b) { return a.firstGid < b.firstGid; });
    std::sort(records_.begin(), records_.end(), [](const Json& a, const Json& b) { return a["firstgid"] < b["firstgid"]; });
}

void TiledMapTilesets::read(const TiledMapJson& source, const Json& ts, uint32_t firstGid, const std::string& where) {
    if (!ts.contains("image")) source.fail(where, "a tileset of single images is not supported (use one image)");
    Tileset set;
    set.firstGid = firstGid;
    set.count = static_cast<uint32_t>(std::max(0LL, source.integer(ts, "tilecount", where)));
    const std::string image = source.imagePath(source.usedFile(source.text(ts, "image", where), "image", where));
    records_.push_back({{"firstgid", firstGid},
                        {"image", image},
                        {"columns", source.integer(ts, "columns", where)},
                        {"tileWidth", source.integer(ts, "tilewidth", where)},
                        {"tileHeight", source.integer(ts, "tileheight", where)},
                        {"margin", source.integer(ts, "margin", where, 0)},
                        {"spacing", source.integer(ts, "spacing", where, 0)},
                        {"tileCount", set.count}});
    for (const Json& tile : source.list(ts, "tiles", where)) {
        const long long id = source.integer(tile, "id", where);
        const std::string tileWhere = (where.empty() ? "" : where + ": ") + "tile " + std::to_string(id);
        if (id < 0 || id >= set.count) source.fail(tileWhere, "id out of the tileset's " + std::to_string(set.count) + " tiles");
        TiledMapSolidTile solid = readSolid(source, tile, tileWhere);
        if (!solid.layer.empty()) set.solids.emplace(static_cast<uint32_t>(id), std::move(solid));
    }
    tilesets_.push_back(std::move(set));
}

TiledMapSolidTile TiledMapTilesets::readSolid(const TiledMapJson& source, const Json& tile, const std::string& where) const {
    TiledMapSolidTile solid;
    std::string points;
    for (const Json& p : source.list(tile, "properties", where)) {
        const std::string name = source.text(p, "name", where);
        const std::string at = where + ": property " + quoted(name);
        const auto str = [&] { return source.text(p, "value", at); };
        if (name == "layer") solid.layer = str();
        else if (name == "tag") solid.tag = str();
        else if (name == "points") points = str();
    }
    if (!points.empty() && !parsePoints(points, solid.points))
        source.fail(where + ": property \"points\"", "expected at least three points like \"0,0 1,0 1,1\"");
    if (solid.layer.empty() && (!solid.tag.empty() || !points.empty()))
        source.fail(where, "a tile with \"tag\" or \"points\" needs a \"layer\" to be solid");
    return solid;
}

const TiledMapSolidTile* TiledMapTilesets::solid(uint32_t gid, const std::string& where) const {
    const uint32_t id = gid & ~kFlags;
    auto it = std::upper_bound(tilesets_.begin(), tilesets_.end(), id, [](uint32_t v, const Tileset& t) { return v < t.firstGid; });
    if (it == tilesets_.begin() || id - std::prev(it)->firstGid >= std::prev(it)->count)
        map_.fail(where, "tile gid " + std::to_string(id) + " is in no tileset");
    const Tileset& set = *std::prev(it);
    auto found = set.solids.find(id - set.firstGid);
    return found == set.solids.end() ? nullptr : &found->second;
}

}  // namespace rt
