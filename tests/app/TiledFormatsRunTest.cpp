// The shipped Level 1 saved as Tiled saves it in XML, with each tile data format, in a designer's
// folder of its own with its tileset and image beside it: played with the same input, every save
// gives the trace and the picture of the shipped JSON map, byte for byte.
#include <pugixml.hpp>

#include "tests/support/ProgramRun.h"
#include "tests/support/TiledTileEncoding.h"

namespace {

using namespace programrun;
using namespace tiledencoding;

// kLevelMap below is both the map of the reference run and the source of every XML copy, so a
// difference between two traces comes from the format and not from the level.
const fs::path kAssets = PLATFORMER_ASSETS_DIR;
const fs::path kLevelMap = kAssets / "templates/LevelMap/Final Level/Level Map 1.tmj";

Json readJson(const fs::path& file) { return Json::parse(readFile(file)); }

// A string is returned as it stands, because dump() would put quotes around it; a number or
// boolean goes through dump(), so 32 gives 32 and true gives true.
std::string text(const Json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// Attributes come out in the order of `keys`, and a key the JSON lacks is skipped, so one list can
// serve tile layers and object layers alike.
void addAttributes(pugi::xml_node node, const Json& j, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (j.contains(key)) node.append_attribute(key) = text(j[key]).c_str();
}

void addProperties(pugi::xml_node node, const Json& owner) {
    if (!owner.contains("properties")) return;
    pugi::xml_node list = node.append_child("properties");
    for (const Json& p : owner["properties"]) {
        pugi::xml_node property = list.append_child("property");
        property.append_attribute("name") = p["name"].get<std::string>().c_str();
        // A property without a type is a string in Tiled's XML, so the attribute is written for
        // the other types only.
        if (p["type"] != "string") property.append_attribute("type") = p["type"].get<std::string>().c_str();
        property.append_attribute("value") = text(p["value"]).c_str();
    }
}

// The tileset as a .tsx beside the map, its image copied beside it.
void writeTileset(const fs::path& folder) {
    const Json ts = readJson(kAssets / "tiles/tileset.tsj");
    pugi::xml_document doc;
    pugi::xml_node tileset = doc.append_child("tileset");
    addAttributes(tileset, ts, {"version", "tiledversion", "name", "tilewidth", "tileheight", "spacing", "margin", "tilecount", "columns"});
    pugi::xml_node image = tileset.append_child("image");
    // The source is a bare file name, read relative to the .tsx, which is why the image has to be
    // copied into the same folder below.
    image.append_attribute("source") = "tileset.png";
    image.append_attribute("width") = ts["imagewidth"].get<int>();
    image.append_attribute("height") = ts["imageheight"].get<int>();
    for (const Json& t : ts["tiles"]) {
        pugi::xml_node tile = tileset.append_child("tile");
        tile.append_attribute("id") = t["id"].get<int>();
        addProperties(tile, t);
    }
    // ASSERT_TRUE returns from this function only: after a failed save the image is not copied,
    // yet the caller goes on writing the map.
    ASSERT_TRUE(doc.save_file((folder / "tileset.tsx").c_str()));
    // Without options copy_file throws when the target exists, so each call needs a folder not
    // used before.
    fs::copy_file(kAssets / "tiles/tileset.png", folder / "tileset.png");
}

void addObject(pugi::xml_node group, const Json& o) {
    pugi::xml_node object = group.append_child("object");
    addAttributes(object, o, {"id", "name", "type", "x", "y"});
    // A size or rotation that is zero or missing is left out: an object 16 wide and high with
    // rotation 0 gets width and height only.
    for (const char* key : {"width", "height", "rotation"})
        if (o.value(key, 0.0) != 0) object.append_attribute(key) = text(o[key]).c_str();
    addProperties(object, o);
    if (o.value("point", false)) object.append_child("point");
    if (o.value("ellipse", false)) object.append_child("ellipse");
    for (const char* outline : {"polygon", "polyline"}) {
        if (!o.contains(outline)) continue;
        std::string points;
        // The points become pairs parted by spaces: (0,0) and (32,-16) give "0,0 32,-16".
        for (const Json& p : o[outline]) points += (points.empty() ? "" : " ") + text(p["x"]) + "," + text(p["y"]);
        object.append_child(outline).append_attribute("points") = points.c_str();
    }
}

// What Tiled 1.8 writes for the shipped map in XML, its tile data in `format`.
fs::path writeLevelAsXml(const fs::path& folder, const Format& format) {
    // The folder must exist before writeTileset saves into it; missing parent folders are made
    // too.
    fs::create_directories(folder);
    writeTileset(folder);
    const Json m = readJson(kLevelMap);
    pugi::xml_document doc;
    pugi::xml_node map = doc.append_child("map");
    addAttributes(map, m, {"version", "tiledversion", "orientation", "renderorder", "width", "height", "tilewidth", "tileheight"});
    // Flags are 0 or 1 in the XML, while text() would turn a JSON boolean into a word, so this one
    // and `visible` are written by hand.
    map.append_attribute("infinite") = 0;
    addProperties(map, m);
    pugi::xml_node tileset = map.append_child("tileset");
    // The gids are copied unchanged further down, so this number has to agree with the numbering
    // used in the JSON map.
    tileset.append_attribute("firstgid") = 1;
    tileset.append_attribute("source") = "tileset.tsx";
    for (const Json& layer : m["layers"]) {
        // Every layer that is not a tile layer is written as an object group and must have an
        // "objects" list.
        const bool tiles = layer["type"] == "tilelayer";
        pugi::xml_node node = map.append_child(tiles ? "layer" : "objectgroup");
        addAttributes(node, layer, {"id", "name", "width", "height"});
        if (!layer.value("visible", true)) node.append_attribute("visible") = 0;
        addProperties(node, layer);
        if (!tiles) {
            for (const Json& o : layer["objects"]) addObject(node, o);
            continue;
        }
        pugi::xml_node data = node.append_child("data");
        data.append_attribute("encoding") = format.encoding;
        if (*format.compression) data.append_attribute("compression") = format.compression;
        const std::vector<uint32_t> gids = layer["data"].get<std::vector<uint32_t>>();
        std::string written;
        // CSV text starts on a new line and has commas between the numbers only: 5, 0, 7 gives
        // "5,0,7". The line breaks and blanks around either kind of payload are part of the
        // element's text, so the loader has to cope with them.
        if (std::string(format.encoding) == "csv")
            for (size_t i = 0; i < gids.size(); ++i) written += (i ? "," : "\n") + std::to_string(gids[i]);
        else
            written = "\n   " + encoded(gids, format.compression);
        data.append_child(pugi::node_pcdata).set_value((written + "\n  ").c_str());
    }
    const fs::path file = folder / "Level Map 1.tmx";
    // EXPECT_TRUE, since the ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(doc.save_file(file.c_str()));
    return file;
}

TEST(TiledFormatsRun, EverySaveOfALevelPlaysLikeTheShippedMap) {
    TempFolder folder;
    const std::string script = std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level1-finish.input";
    // Runs the program once on `map` and returns the trace and the screenshot as raw bytes. `name`
    // keeps the output files of the runs apart, while all runs share one save folder.
    const auto play = [&](const fs::path& map, const std::string& name) {
        const RunResult r = runProgram("--headless --quiet --map \"" + map.string() + "\" --frames 2300 --input " + script +
                                       " --save-dir " + (folder / "saves").string() + " --trace " + (folder / (name + ".jsonl")).string() +
                                       " --screenshot 400=" + (folder / (name + ".png")).string());
        EXPECT_EQ(r.exitCode, 0) << name << ": " << r.out;
        return std::pair{readFile(folder / (name + ".jsonl")), readFile(folder / (name + ".png"))};
    };
    const auto [trace, picture] = play(kLevelMap, "shipped");
    // Without this check, runs that all got stuck early would still match each other and the test
    // would prove little.
    ASSERT_NE(trace.find("\"state\":\"Finish\""), std::string::npos) << "the run reaches the flag";
    ASSERT_FALSE(picture.empty());
    for (const Format& format : everyFormat()) {
        // The name serves as folder and file name, so each format must give a different one.
        const std::string name = std::string(format.encoding) + "-" + format.compression;
        SCOPED_TRACE(name);
        const auto [savedTrace, savedPicture] = play(writeLevelAsXml(folder / "designer" / name, format), name);
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole traces or two
        // binary images.
        EXPECT_TRUE(savedTrace == trace) << "the traces differ";
        EXPECT_TRUE(savedPicture == picture) << "the frames differ";
    }
}

}  // namespace
