/*
 * Turns a parsed Tiled map into a tree of template entities, one for the map, one per layer and
 * one per object. The map's sizes are checked first, as later steps compute with them, and then
 * the tilesets are read. Two passes over the layers follow: the first names the objects, records
 * their paths and counts the tiles, the second builds the entities. The passes stay apart because
 * a property in one layer may refer to an object in a later one. They share the parsed tree, whose
 * nodes must stay in place between them.
 */
#include "runtime/data/TiledMapConverter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "runtime/core/LoadError.h"
#include "runtime/data/TiledMapColliders.h"
#include "runtime/data/TiledMapJson.h"
#include "runtime/data/TiledMapObjectTemplate.h"
#include "runtime/data/TiledMapTileData.h"
#include "runtime/data/TiledMapTilesets.h"

namespace rt {
namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// An infinite layer's extent in tiles either way, as for a finite map's width and height.
constexpr long long kMaxSide = 1'000'000;
// Keeps chunk positions small enough that their sums and differences stay far inside a long long.
constexpr long long kMaxChunkPosition = 1'000'000'000;
constexpr int kMaxGroupDepth = 64;
// All tile layers together, 4096 x 4096: far more than a level needs, and a bound on what crafted
// sizes (or many huge layers) make the loader allocate.
constexpr size_t kMaxTiles = size_t{1} << 24;

// Accepts '#' with six or eight hex digits in either case. tint() relies on this before it hands
// the digits to std::stoul.
bool isHexColor(const std::string& s) {
    return (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
           s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

// An object as placed: its template's fields under its own, and the entity name it gets.
struct PlacedObject {
    Json object;
    std::string name;
};

// Holds the state of one conversion and serves for a single convert() call: the layer count, the
// tile budget and the recorded object ids carry on, so a second call on a map with objects would
// report its ids as used twice.
class MapReader {
public:
    // The map's own fields are checked before its tilesets are read (tilesets_ comes after them).
    explicit MapReader(const TiledMapJson& map) : map_(map), tilesets_((checkMap(), map)) {}

    Json convert() {
        const Json& root = map_.root();
        // The root entity is named after the file without its folder and extension:
        // "maps/level1.tmj" gives "level1".
        Json out = {{"name", std::filesystem::path(map_.file()).stem().string()}, {"position", {0, 0, 0}}};
        applyProperties(root, out, "map properties", true);
        placeObjects(root, "");
        out["children"] = layers(root, "");
        return out;
    }

private:
    // Runs inside the initialiser of tilesets_, so it may use only map_ and the members declared
    // before tilesets_.
    void checkMap() {
        const Json& root = map_.root();
        if (map_.text(root, "type", "", "") != "map") map_.fail("", "not a Tiled map (\"type\" is not \"map\")");
        const std::string orientation = map_.text(root, "orientation", "");
        if (orientation != "orthogonal") map_.fail("", "only orthogonal maps are supported, not " + orientation);
        width_ = positive(root, "width", "");
        height_ = positive(root, "height", "");
        tileWidth_ = positive(root, "tilewidth", "");
        tileHeight_ = positive(root, "tileheight", "");
        // By default a tile is one unit wide; its height follows the same scale, so 32 x 16 tiles
        // become 1 x 0.5 units.
        pixelsPerUnit_ = tileWidth_;
        for (const Json& p : map_.list(root, "properties", "map properties"))
            if (map_.text(p, "name", "map properties") == "pixelsPerUnit") {
                // The fallback of 0 makes a property without a value fail the check below instead
                // of dividing by zero in units().
                pixelsPerUnit_ = map_.number(p, "value", "map properties: property \"pixelsPerUnit\"", 0);
                if (!(pixelsPerUnit_ > 0)) map_.fail("map properties: property \"pixelsPerUnit\"", "expected a number above 0");
            }
    }

    int positive(const Json& obj, const char* key, const std::string& where) const {
        const long long v = map_.integer(obj, key, where);
        // The range is tested on the long long, before the cast, so a huge value is refused rather
        // than cut down to an int.
        if (v <= 0 || v > kMaxSide) map_.fail(where, quoted(key) + ": expected a positive int");
        return static_cast<int>(v);
    }

    double units(double pixels) const { return pixels / pixelsPerUnit_; }
    // Moves the origin from the map's top to its bottom edge and turns y upwards: in a map of 10
    // rows of 16 pixels at 16 pixels per unit, pixel y 40 becomes (160 - 40) / 16 = 7.5.
    double worldY(double pixelY) const { return units(static_cast<double>(height_) * tileHeight_ - pixelY); }

    static std::string layerWhere(const std::string& path) { return "layer " + quoted(path); }

    // Names every object (unique within its layer) and records its path for object references.
    // Groups nest at most kMaxGroupDepth deep, so a crafted map cannot exhaust the stack here or later.
    void placeObjects(const Json& parent, const std::string& prefix, int depth = 0) {
        if (depth > kMaxGroupDepth) map_.fail(layerWhere(prefix), "groups nested deeper than " + std::to_string(kMaxGroupDepth));
        for (const Json& layer : map_.list(parent, "layers", prefix.empty() ? "" : layerWhere(prefix))) {
            const std::string path = prefix + map_.text(layer, "name", "", "");
            const std::string type = map_.text(layer, "type", layerWhere(path));
            if (type == "group") placeObjects(layer, path + "/", depth + 1);
            if (type == "tilelayer") claimTiles(layer, layerWhere(path));
            if (type != "objectgroup") continue;
            // Creates the entry even for a layer without objects; objectLayer() looks it up with
            // at(), which throws for a missing key. The key is the node's address in the parsed
            // tree, which layers() meets again.
            std::vector<PlacedObject>& placed = placed_[&layer];
            // Names are counted over the whole layer before any is given out, so the first of
            // several equal names gets its id added too: two "Coin" objects with ids 4 and 9
            // become "Coin 4" and "Coin 9".
            std::map<std::string, int> uses;
            for (const Json& o : map_.list(layer, "objects", layerWhere(path))) {
                placed.push_back({withTemplate(o, layerWhere(path)), ""});
                ++uses[map_.text(placed.back().object, "name", layerWhere(path), "")];
            }
            for (PlacedObject& p : placed) {
                const std::string where = layerWhere(path);
                const long long id = map_.integer(p.object, "id", where);
                const std::string given = map_.text(p.object, "name", where, "");
                const std::string cls = className(p.object, where);
                // Uses the merged fields, so a name or class from the object template counts as
                // well. An unnamed object of class "Slime" with id 7 becomes "Slime 7", one
                // without a class "Object 7".
                p.name = !given.empty() ? given : !cls.empty() ? cls : "Object";
                if (given.empty() || uses[given] > 1) p.name += " " + std::to_string(id);
                // Ids are unique over the whole map, not per layer, because a property refers to
                // an object by its id alone.
                if (!objectPaths_.emplace(id, path + "/" + p.name).second)
                    map_.fail(where, "object id " + std::to_string(id) + " is used twice");
            }
        }
    }

    // All tile layers together hold at most kMaxTiles, counted before any is unpacked: sizes no level
    // needs, in one layer or over many, must not make the loader allocate without bound.
    void claimTiles(const Json& layer, const std::string& where) {
        // Takes a layer's or chunk's cells off the budget shared by the whole map. Each side is at
        // most kMaxSide, so the product of 10^12 at most fits a 64-bit size_t, and comparing
        // before subtracting keeps tilesLeft_ from wrapping round.
        const auto claim = [&](const Json& grid) {
            const size_t count = static_cast<size_t>(positive(grid, "width", where)) * static_cast<size_t>(positive(grid, "height", where));
            if (count > tilesLeft_) map_.fail(where, "the map's tile layers hold more than " + std::to_string(kMaxTiles) + " tiles");
            tilesLeft_ -= count;
        };
        if (!layer.contains("chunks")) return claim(layer);
        for (const Json& chunk : map_.list(layer, "chunks", where)) claim(chunk);
    }

    // Tiled semantics: the instance's fields over the template's, properties merged by name.
    Json withTemplate(const Json& o, const std::string& where) {
        if (!o.is_object()) map_.fail(where, "expected an object");
        // An object without a template is passed on as it is; only the fields of a templated one
        // are merged.
        if (!o.contains("template")) return o;
        const std::string file = map_.usedFile(map_.text(o, "template", where), "object template", where);
        auto cached = templates_.find(file);
        // Each template file is opened and checked once per map, however many objects use it; the
        // cache key is the resolved path.
        if (cached == templates_.end()) {
            const TiledMapJson t = map_.open(file);
            if (t.text(t.root(), "type", "", "") != "template") t.fail("", "not a Tiled object template");
            if (!t.member(t.root(), "object", "").is_object()) t.fail("object", "expected an object");
            cached = templates_.emplace(file, t.root()["object"]).first;
        }
        // The merge goes by property name, so each of the object's own properties must have one
        // before it starts.
        for (const Json& p : map_.list(o, "properties", where)) map_.text(p, "name", where);
        // Called only for its check: it fails if the template's properties are present but not a
        // list.
        map_.list(cached->second, "properties", where);
        return TiledMapObjectTemplate::apply(cached->second, o);
    }

    // An object's kind may stand under "class" or "type"; a non-empty "class" wins, and an empty
    // result means it has neither.
    std::string className(const Json& o, const std::string& where) const {
        const std::string cls = map_.text(o, "class", where, "");
        return cls.empty() ? map_.text(o, "type", where, "") : cls;
    }

    // Recurses without a depth limit of its own, as placeObjects() has already walked the same
    // groups and refused those nested too deep. Paths are built the same way in both, so errors
    // name a layer alike.
    Json layers(const Json& parent, const std::string& prefix) {
        Json out = Json::array();
        for (const Json& layer : map_.list(parent, "layers", "")) {
            const std::string path = prefix + map_.text(layer, "name", "", "");
            const std::string where = layerWhere(path);
            // Taken before a group's children are visited, and by every kind of layer: a group
            // numbered 0 with two layers inside gives them 1 and 2, and the layer after the group
            // gets 3.
            const int index = layerIndex_++;
            // Tiled's offsets point down, so y is negated. The offset is relative to the parent,
            // which suits layers nested in groups.
            Json e = {{"name", map_.text(layer, "name", "", "")},
                      {"position", {units(map_.number(layer, "offsetx", where, 0)), -units(map_.number(layer, "offsety", where, 0)), 0}}};
            applyProperties(layer, e, where, false);
            if (map_.number(layer, "parallaxx", where, 1) != 1 || map_.number(layer, "parallaxy", where, 1) != 1)
                map_.fail(where, "parallax scrolling (\"parallaxx\", \"parallaxy\") is not supported");
            const std::string type = map_.text(layer, "type", where);
            if (type == "tilelayer") tileLayer(layer, e, index, where);
            else if (type == "objectgroup") objectLayer(layer, e, where);
            else if (type == "group") e["children"] = layers(layer, path + "/");
            else if (type == "imagelayer") map_.fail(where, "image layers are not supported");
            else map_.fail(where, "unknown layer type " + quoted(type));
            out.push_back(std::move(e));
        }
        return out;
    }

    // A tile layer's cells, from (column, row) of the map's grid: an infinite map's start anywhere.
    struct TileGrid {
        long long column = 0, row = 0;
        int columns = 0, rows = 0;
        std::vector<uint32_t> gids;  // row-major from the top
    };

    TileGrid tileGrid(const Json& layer, const std::string& where) const {
        // The presence of "chunks" decides for each layer, not a flag of the map.
        if (layer.contains("chunks")) return chunkedGrid(layer, where);
        TileGrid grid{0, 0, positive(layer, "width", where), positive(layer, "height", where), {}};
        grid.gids = decode(layer, layer, grid.columns, grid.rows, where);
        return grid;
    }

    // An infinite map's layer: its chunks laid into one grid that spans them all.
    TileGrid chunkedGrid(const Json& layer, const std::string& where) const {
        std::vector<TileGrid> chunks;
        // The bounds of all chunks, right and bottom exclusive. The first chunk sets them rather
        // than widening the zeros, or a map lying far from the origin would span all the way back
        // to it. With no chunks they stay 0 and the grid is empty.
        long long left = 0, top = 0, right = 0, bottom = 0;
        for (const Json& chunk : map_.list(layer, "chunks", where)) {
            TileGrid c{map_.integer(chunk, "x", where), map_.integer(chunk, "y", where), positive(chunk, "width", where), positive(chunk, "height", where), {}};
            const std::string at = where + ": chunk (" + std::to_string(c.column) + ", " + std::to_string(c.row) + ")";
            if (std::llabs(c.column) > kMaxChunkPosition || std::llabs(c.row) > kMaxChunkPosition) map_.fail(at, "too far from the origin");
            c.gids = decode(layer, chunk, c.columns, c.rows, at);
            const bool first = chunks.empty();
            left = first ? c.column : std::min(left, c.column);
            top = first ? c.row : std::min(top, c.row);
            right = first ? c.column + c.columns : std::max(right, c.column + c.columns);
            bottom = first ? c.row + c.rows : std::max(bottom, c.row + c.rows);
            chunks.push_back(std::move(c));
        }
        // The sides are tested first, so the product after them cannot overflow. This is needed
        // besides claimTiles(), which counts only the cells in chunks: two small chunks far apart
        // hold few tiles but span a huge grid.
        if (right - left > kMaxSide || bottom - top > kMaxSide ||
            static_cast<size_t>(right - left) * static_cast<size_t>(bottom - top) > kMaxTiles)
            map_.fail(where, "the chunks span " + std::to_string(right - left) + " x " + std::to_string(bottom - top) +
                                 " tiles, more than a map may have (" + std::to_string(kMaxTiles) + ")");
        TileGrid grid{left, top, static_cast<int>(right - left), static_cast<int>(bottom - top), {}};
        grid.gids.assign(static_cast<size_t>(grid.columns) * static_cast<size_t>(grid.rows), 0);
        // Copies each chunk to its place in the grid. With 16 x 16 chunks at (-16, 0) and (0, 0),
        // left is -16 and the grid has 32 columns; column 2, row 3 of the second chunk lands in
        // column 18, at index 3 * 32 + 18 = 114. Empty cells are skipped, so where chunks overlap
        // they do not erase a tile laid earlier.
        for (const TileGrid& c : chunks)
            for (int r = 0; r < c.rows; ++r)
                for (int col = 0; col < c.columns; ++col)
                    if (const uint32_t gid = c.gids[static_cast<size_t>(r) * static_cast<size_t>(c.columns) + static_cast<size_t>(col)])
                        grid.gids[static_cast<size_t>(c.row - top + r) * static_cast<size_t>(grid.columns) + static_cast<size_t>(c.column - left + col)] = gid;
        return grid;
    }

    // The gids of a layer or chunk (`cells`), in the layer's encoding.
    std::vector<uint32_t> decode(const Json& layer, const Json& cells, int columns, int rows, const std::string& where) const {
        return TiledMapTileData::decode(map_, map_.member(cells, "data", where), map_.text(layer, "encoding", where, ""),
                                        map_.text(layer, "compression", where, ""), columns, rows, where);
    }

    // `index` counts every layer of the map in order: the renderer's sorting order.
    void tileLayer(const Json& layer, Json& e, int index, const std::string& where) {
        const TileGrid grid = tileGrid(layer, where);
        const int columns = grid.columns, rows = grid.rows;
        const std::vector<uint32_t>& data = grid.gids;
        const double tw = units(tileWidth_), th = units(tileHeight_);
        // Colliders work in the grid's own columns and rows, starting at 0, while the error text
        // adds the grid's origin to name the tile by its position in the map.
        TiledMapColliders colliders(columns, rows, tw, th);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const uint32_t gid = data[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)];
                if (gid == 0) continue;
                const std::string at = where + ": tile (" + std::to_string(grid.column + c) + ", " + std::to_string(grid.row + r) + ")";
                if (const TiledMapSolidTile* solid = tilesets_.solid(gid, at)) colliders.add(c, r, gid, *solid);
            }
        // Tiled 1.8 shows a layer without "visible" or "opacity" as hidden: the game does the same.
        const double opacity = map_.number(layer, "opacity", where, 0);
        // The layer's entity sits at its grid's top-left corner.
        e["position"][0] = e["position"][0].get<double>() + static_cast<double>(grid.column) * tw;
        // A finite layer's grid starts at row 0, so its top lies height_ tiles above the map's
        // bottom. A chunked grid starting at row -16 sits 16 tiles higher. Both are added to the
        // position, which already holds the layer's offset.
        e["position"][1] = e["position"][1].get<double>() + static_cast<double>(height_ - grid.row) * th;
        e["behaviours"] = Json::array({{{"type", "TileMapRenderer"},
                                        {"enabled", map_.flag(layer, "visible", where, false) && opacity > 0},
                                        {"width", columns},
                                        {"height", rows},
                                        {"data", data},
                                        {"tilesets", tilesets_.records()},
                                        {"tileSize", {tw, th}},
                                        {"color", tint(layer, opacity, where)},
                                        {"sortingOrder", index}}});
        // The colliders are placed relative to the layer's entity, so they become its children and
        // follow the offsets added above.
        e["children"] = colliders.entities();
    }

    // The layer's tint with its opacity folded into the alpha, as "#aarrggbb".
    std::string tint(const Json& layer, double opacity, const std::string& where) const {
        std::string color = map_.text(layer, "tintcolor", where, "#ffffffff");
        if (!isHexColor(color)) map_.fail(where, "\"tintcolor\": expected \"#rrggbb\" or \"#aarrggbb\"");
        // "#rrggbb" has no alpha and gets a full one, so that from here on there are always eight
        // digits.
        if (color.size() == 7) color.insert(1, "ff");
        const unsigned long argb = std::stoul(color.substr(1), nullptr, 16);
        // Scales the alpha and rounds it to the nearest step: 255 at opacity 0.5 gives 127.5 + 0.5
        // = 128, written as "80". The clamp keeps the result within two hex digits, and so the
        // text within the buffer of ten characters.
        const auto alpha = static_cast<unsigned long>(static_cast<double>(argb >> 24) * std::clamp(opacity, 0.0, 1.0) + 0.5);
        char out[10];
        std::snprintf(out, sizeof out, "#%02lx%06lx", alpha, argb & 0xFFFFFFul);
        return out;
    }

    void objectLayer(const Json& layer, Json& e, const std::string& where) {
        e["children"] = Json::array();
        // Takes the objects from the first pass, with their templates merged and names given, and
        // not from the layer's raw list.
        for (const PlacedObject& p : placed_.at(&layer)) e["children"].push_back(object(p, where));
    }

    Json object(const PlacedObject& p, const std::string& layerWhere) {
        const Json& o = p.object;
        const std::string where = layerWhere + " object " + std::to_string(map_.integer(o, "id", layerWhere)) + " " + quoted(p.name);
        Json e = {{"name", p.name}};
        // The class names the template the entity is built from; an object without one becomes a
        // plain entity.
        if (const std::string cls = className(o, where); !cls.empty()) e["template"] = cls;
        double x = map_.number(o, "x", where, 0), y = map_.number(o, "y", where, 0);
        const double w = map_.number(o, "width", where, 0), h = map_.number(o, "height", where, 0);
        const double rotation = map_.number(o, "rotation", where, 0);
        if (o.contains("text")) map_.fail(where, "text objects are not supported");
        const bool point = map_.flag(o, "point", where, false), ellipse = map_.flag(o, "ellipse", where, false);
        // A polygon goes before a polyline should an object have both; either way only the points
        // are kept.
        const Json* outline = o.contains("polygon") ? &o["polygon"] : o.contains("polyline") ? &o["polyline"] : nullptr;
        // Points, outlines and objects with a gid keep their x and y as the entity's position; for
        // the rest it is moved to the shape's centre.
        if (!point && !outline && !o.contains("gid")) {
            // Rectangles and ellipses turn about their top-left corner (clockwise, y down).
            const double rad = rotation * 3.14159265358979323846 / 180.0, c = std::cos(rad), s = std::sin(rad);
            // Adds the turned half size to the corner: a 32 x 16 rectangle at (0, 0) turned by 90
            // degrees has cos 0 and sin 1, so its centre is at x = -8, y = 16. Both lines use the
            // unturned w and h, so their order does not matter.
            x += w / 2 * c - h / 2 * s;
            y += w / 2 * s + h / 2 * c;
            // The mean of the two half axes: a 32 x 16 ellipse gets a radius of 12 pixels. An
            // ellipse gets no "rect", and a rectangle without an area gets neither.
            if (ellipse) e["radius"] = units((w + h) / 4);
            else if (w > 0 && h > 0) e["rect"] = {units(w), units(h)};
        }
        e["position"] = {units(x), worldY(y), 0};
        // Tiled turns clockwise with y down; with y up the same turn has the opposite sign.
        if (rotation != 0) e["rotation"] = {0, 0, -rotation};
        if (outline) e["children"] = outlinePoints(*outline, where);
        applyProperties(o, e, where, false);
        return e;
    }

    Json outlinePoints(const Json& points, const std::string& where) const {
        if (!points.is_array()) map_.fail(where, "expected a list of points");
        Json out = Json::array();
        for (size_t i = 0; i < points.size(); ++i) {
            if (!points[i].is_object()) map_.fail(where, "point " + std::to_string(i) + ": expected {\"x\", \"y\"}");
            // Points are relative to the object, so y is only negated and not passed through
            // worldY(). The numbered names keep the order of the outline.
            out.push_back({{"name", "Point " + std::to_string(i)},
                           {"position", {units(map_.number(points[i], "x", where, 0)), -units(map_.number(points[i], "y", where, 0)), 0}}});
        }
        return out;
    }

    // tag, layer and active become entity keys; "Type.field" goes to "set".
    void applyProperties(const Json& owner, Json& e, const std::string& where, bool isMap) const {
        for (const Json& p : map_.list(owner, "properties", where)) {
            const std::string name = map_.text(p, "name", where);
            const std::string at = where + ": property " + quoted(name);
            // checkMap() has already read this one; on anything but the map it falls through to
            // the error below.
            if (isMap && name == "pixelsPerUnit") continue;
            Json value;
            // An unset reference adds no key at all, so nothing overrides the value the field has
            // by itself.
            if (!propertyValue(p, at, value)) continue;
            if (name == "tag" || name == "layer") {
                if (!value.is_string()) map_.fail(at, "expected a string");
                e[name] = value;
            } else if (name == "active") {
                if (!value.is_boolean()) map_.fail(at, "expected a bool");
                e[name] = value;
            } else if (name.find('.') != std::string::npos) {
                // The name is kept whole as the key: "Door.speed" with 3 gives "set":
                // {"Door.speed": 3}. Names with neither a dot nor a known meaning are refused, so
                // a misspelt one is noticed.
                e["set"][name] = std::move(value);
            } else {
                map_.fail(at, "expected \"Type.field\", \"tag\", \"layer\" or \"active\"");
            }
        }
    }

    // False for an unset object or file property: the field keeps its default.
    bool propertyValue(const Json& p, const std::string& at, Json& out) const {
        const std::string type = map_.text(p, "type", at, "string");
        const Json& v = map_.member(p, "value", at);
        // Fails unless the value fits its declared type; the get calls further down rely on that
        // check having passed.
        const auto expect = [&](bool ok, const char* what) {
            if (!ok) map_.fail(at, std::string("expected ") + what);
        };
        if (type == "string") expect(v.is_string(), "a string");
        else if (type == "int") expect(v.is_number_integer(), "an int");
        else if (type == "float") expect(v.is_number(), "a number");
        else if (type == "bool") expect(v.is_boolean(), "a bool");
        else if (type == "color") expect(v.is_string() && isHexColor(v.get<std::string>()), "a colour \"#aarrggbb\"");
        else if (type == "file") {
            expect(v.is_string(), "a file path");
            if (v.get<std::string>().empty()) return false;
            // The path is written relative to the map file but stored relative to the assets
            // folder. The file must exist there.
            out = map_.assetsRelative(map_.sibling(v.get<std::string>()), at);
            return true;
        } else if (type == "object") {
            expect(v.is_number_integer(), "an object id");
            if (v.get<long long>() == 0) return false;
            // Finds objects in any layer, also later ones, because the first pass has recorded
            // them all before layers() runs.
            auto it = objectPaths_.find(v.get<long long>());
            if (it == objectPaths_.end()) map_.fail(at, "no object with id " + std::to_string(v.get<long long>()) + " in the map");
            out = it->second;
            return true;
        } else if (type == "class") {
            expect(v.is_object(), "the class's members as an object");  // a record field's value
        } else map_.fail(at, "unsupported property type " + quoted(type));
        // Reached by the plain types only; files and objects have returned above with a translated
        // value.
        out = v;
        return true;
    }

    const TiledMapJson& map_;
    // Must stay above tilesets_: members are initialised in this order, and checkMap() fills these
    // while tilesets_ is being set up. Declared below it, their defaults would overwrite the
    // checked values.
    int width_ = 0, height_ = 0, tileWidth_ = 0, tileHeight_ = 0;
    double pixelsPerUnit_ = 1;
    TiledMapTilesets tilesets_;
    // Keyed by the address of the layer's node in map_, so it holds only while that tree is
    // neither copied nor changed.
    std::unordered_map<const Json*, std::vector<PlacedObject>> placed_;  // by object layer
    std::unordered_map<long long, std::string> objectPaths_;          // object id -> path from the map root
    // Holds the template's object as read, before any instance's fields are laid over it.
    std::unordered_map<std::string, Json> templates_;                 // .tj file -> its object
    int layerIndex_ = 0;
    size_t tilesLeft_ = kMaxTiles;
};

Json convertMap(const TiledMapJson& map) {
    try {
        return MapReader(map).convert();
    } catch (const Json::exception& e) {  // a JSON type no accessor checked: still a load error
        throw LoadError(map.file() + ": " + e.what());
    }
}

// The folder a designer's map may take its files from besides the assets ("level.tmx": the current one).
std::string ownFolder(const std::string& mapFile, TiledMapConverter::Files files) {
    // An empty folder means there is no second place to look, and usedFile() then accepts the
    // assets folder alone.
    if (files == TiledMapConverter::Files::AssetsOnly) return "";
    std::error_code ec;
    return std::filesystem::absolute(mapFile, ec).parent_path().string();
}

}  // namespace

Json TiledMapConverter::convert(const std::string& mapFile, Files files) {
    return convertMap(TiledMapJson(mapFile, ownFolder(mapFile, files)));
}

// The file itself is not read here; its name is still needed for error messages and to resolve the
// relative paths in the map.
Json TiledMapConverter::convert(const std::string& mapFile, Json map, Files files) {
    return convertMap(TiledMapJson(mapFile, std::move(map), ownFolder(mapFile, files)));
}

Json TiledMapConverter::convertText(const std::string& mapFile, const std::string& text, Files files) {
    return convertMap(TiledMapJson::parse(mapFile, text, ownFolder(mapFile, files)));
}

}  // namespace rt
