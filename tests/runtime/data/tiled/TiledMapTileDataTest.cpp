/*
 * Feeds one 6x4 tile layer through the converter in a range of data formats, as JSON and as TMX
 * text, and requires the same converted layer each time. Both builders encode kGids by default, so
 * a differing result points at the format and not at the tiles. The second test damages that data
 * at different stages (compressed bytes, base64 text, tile count, CSV text) and checks the wording
 * of the error. TMX maps refer to ground.tsj by name, so a test has to write that tileset before
 * it converts one.
 */
#include "tests/runtime/data/tiled/TiledMapFixture.h"
#include "tests/support/TiledTileEncoding.h"

namespace {

using namespace tiledtest;
using namespace tiledencoding;
using TiledMapTileDataTest = TiledMapConverterTest;

// A 6x4 layer with solid, Through and flipped tiles, in one of Tiled's data formats.
const std::vector<uint32_t> kGids = {0, 0, 0, 0, 0, 2, 0, 0, 0, 2, 2, 0, 3 | kFlipH, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1 | kFlipV};

// In JSON the CSV format is simply the number array tileLayer already built. Other formats replace
// that array with a string and name their encoding and compression beside it.
Json layerIn(const Format& format, const std::vector<uint32_t>& gids = kGids) {
    Json layer = tileLayer("Ground", 6, 4, gids);
    if (std::string(format.encoding) == "csv") return layer;
    layer["encoding"] = format.encoding;
    layer["compression"] = format.compression;
    layer["data"] = encoded(gids, format.compression);
    return layer;
}

// Breaks the CSV after every sixth gid to match the fixed width of 6: gid 5 is followed by ",\n"
// because i is 6 there. A null compression would crash at the dereference below.
std::string xmlMapWith(const Format& format, const std::vector<uint32_t>& gids = kGids) {
    std::string data;
    if (std::string(format.encoding) == "csv")
        for (size_t i = 0; i < gids.size(); ++i) data += (i ? (i % 6 ? "," : ",\n") : "") + std::to_string(gids[i]);
    else
        data = encoded(gids, format.compression);
    const std::string compression = *format.compression ? std::string(" compression=\"") + format.compression + "\"" : "";
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" width="6" height="4" tilewidth="16" tileheight="16" infinite="0">
 <tileset firstgid="1" source="ground.tsj"/>
 <layer id="1" name="Ground" width="6" height="4">
  <data encoding=")" + std::string(format.encoding) + "\"" + compression + ">\n   " + data + "\n  </data>\n </layer>\n</map>\n";
}

TEST_F(TiledMapTileDataTest, EveryEncodingAndCompressionGivesTheSameLayer) {
    writeJson("levels/ground.tsj", groundTileset());
    // The first format serves as the reference. It is checked against kGids itself, flip bits
    // included, and the other formats are then compared with its result.
    Json m = map({layerIn(everyFormat()[0])});
    const Json expected = convert(m)["children"][0];
    EXPECT_EQ(expected["behaviours"][0]["data"], Json(kGids));
    for (const Format& format : everyFormat()) {
        SCOPED_TRACE(std::string(format.encoding) + " " + format.compression);
        m["layers"] = Json::array({layerIn(format)});
        EXPECT_EQ(convert(m)["children"][0], expected);
        EXPECT_EQ(rt::TiledMapConverter::convert(write("levels/a.tmx", xmlMapWith(format)))["children"][0], expected);
    }
}

TEST_F(TiledMapTileDataTest, BrokenTileDataIsAnErrorNamingTheLayer) {
    writeJson("levels/ground.tsj", groundTileset());
    const std::string zlib = encoded(kGids, "zlib");
    const std::string raw = compressed(littleEndian(kGids), "zlib");
    std::string corrupt = raw;
    // XOR with a nonzero value is certain to change the byte, and the length stays the same, so
    // the reader must report corruption and not a short stream.
    corrupt[raw.size() / 2] = static_cast<char>(corrupt[raw.size() / 2] ^ 0x55);
    corrupt[raw.size() / 2 + 1] = static_cast<char>(corrupt[raw.size() / 2 + 1] ^ 0x55);
    const std::string zstd = compressed(littleEndian(kGids), "zstd");
    struct Case {
        const char* what;
        const char* compression;
        std::string data;
        const char* place;
    };
    // The damage is sized to hit a particular check. A zlib stream ends in a 4-byte checksum, so
    // dropping 6 bytes also cuts into the packed data. 24 gids take 96 bytes, so one more gives
    // the 97 in the message. Those 96 bytes encode to 128 base64 characters, and an added "A"
    // leaves a group of four unfinished.
    const std::vector<Case> cases = {
        {"zlib cut short", "zlib", base64(raw.substr(0, raw.size() - 6)), "layer \"Ground\": zlib data is cut short"},
        {"zlib corrupt", "zlib", base64(corrupt), "layer \"Ground\": zlib data is corrupt"},
        {"gzip read as zlib", "zlib", encoded(kGids, "gzip"), "zlib data is corrupt (incorrect header check)"},
        {"gzip cut short", "gzip", base64(compressed(littleEndian(kGids), "gzip").substr(0, 20)), "gzip data is cut short"},
        {"zstd cut short", "zstd", base64(zstd.substr(0, zstd.size() - 3)), "layer \"Ground\": zstd data is cut short"},
        {"zstd corrupt", "zstd", base64("not zstd at all"), "layer \"Ground\": zstd data is corrupt"},
        {"too many tiles", "zlib", encoded(std::vector<uint32_t>(1000, 1), "zlib"), "zlib data holds more than the layer's 24 tiles"},
        {"too few tiles", "zstd", encoded({1, 2, 3}, "zstd"), "\"data\" has 3 tiles, expected 24"},
        {"not base64", "", zlib.substr(0, 8) + "*" + zlib.substr(8), "layer \"Ground\": base64 data: not base64 at character 8"},
        {"base64 cut short", "", base64(littleEndian(kGids)) + "A", "base64 data: cut short"},
        {"odd bytes", "", base64(littleEndian(kGids) + "x"), "97 bytes, not a whole number of gids"},
        {"unknown compression", "lzma", zlib, "unknown compression \"lzma\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json layer = layerIn({"base64", c.compression});
        layer["data"] = c.data;
        writeJson("levels/bad.tmj", map({layer}));
        error("levels/bad.tmj", c.place);
    }
    // Sizes no level needs, in one layer or over many, are refused before anything is unpacked.
    Json huge = tileLayer("Ground", 100000, 100000, {});
    huge["encoding"] = "base64";
    huge["data"] = "";
    writeJson("levels/bad.tmj", map({huge}));
    error("levels/bad.tmj", "layer \"Ground\": the map's tile layers hold more than 16777216 tiles");
    // One such layer holds 4096 * 2048 = 8388608 tiles and two hold exactly 16777216, which is
    // still within the limit. The third goes over it, so the count has to run across layers.
    Json large = tileLayer("Large", 4096, 2048, {});
    large["encoding"] = "base64";
    large["data"] = "";
    writeJson("levels/bad.tmj", map({large, large, large}));
    error("levels/bad.tmj", "the map's tile layers hold more than 16777216 tiles");
    std::string csv = xmlMapWith(everyFormat()[0]);
    // The first match is the start of the top row, so the bad value lands in column 1, row 0. This
    // needs the first format to be CSV; without a match, replace would throw.
    csv.replace(csv.find("0,0,0"), 5, "0,x,0");
    write("levels/bad.tmx", csv);
    error("levels/bad.tmx", "layer \"Ground\": tile (1, 0): expected a tile gid in the CSV data");
}

}  // namespace
