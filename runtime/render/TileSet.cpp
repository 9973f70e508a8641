/*
 * Reads and writes a tileset as a JSON record. Reading starts from the defaults, so an absent
 * number keeps its default, while "image" is required; writing puts out every field.
 */
#include "runtime/render/TileSet.h"

namespace rt {

namespace {

// The key is pushed onto the path before the value is read, so that errors from the codec and from
// the range check both name it. The pop must match the push.
void readInt(const Json& j, const char* key, int& out, int minimum, FieldContext& c) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    c.pushPath(std::string(".") + key);
    FieldCodec<int>::read(*it, out, c);
    if (out < minimum) c.fail("must be at least " + std::to_string(minimum));
    c.popPath();
}

}  // namespace

void FieldCodec<TileSet>::read(const Json& j, TileSet& v, FieldContext& c) {
    if (!j.is_object()) c.fail("expected a tileset record");
    v = {};
    readInt(j, "firstgid", v.firstgid, 1, c);
    // At least 1, because drawing divides the tile's id by it.
    readInt(j, "columns", v.columns, 1, c);
    readInt(j, "tileWidth", v.tileWidth, 1, c);
    readInt(j, "tileHeight", v.tileHeight, 1, c);
    readInt(j, "margin", v.margin, 0, c);
    readInt(j, "spacing", v.spacing, 0, c);
    readInt(j, "tileCount", v.tileCount, 0, c);
    const auto image = j.find("image");
    if (image == j.end()) c.fail("a tileset needs an \"image\"");
    c.pushPath(".image");
    FieldCodec<std::string>::read(*image, v.image, c);
    c.popPath();
}

Json FieldCodec<TileSet>::write(const TileSet& v) {
    return {{"firstgid", v.firstgid}, {"image", v.image},         {"columns", v.columns},
            {"tileWidth", v.tileWidth}, {"tileHeight", v.tileHeight}, {"margin", v.margin},
            {"spacing", v.spacing},   {"tileCount", v.tileCount}};
}

}  // namespace rt
