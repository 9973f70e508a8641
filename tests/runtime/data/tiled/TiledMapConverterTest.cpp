/*
 * Feeds Tiled maps to the converter and compares the resulting template JSON, or the load error,
 * with what is expected. Most tests assemble a small map in code, 6 by 4 tiles of 16 px, change a
 * few values and convert it; others use maps saved by Tiled. Two conversions run through the
 * numbers: pixels become units, 16 to one unless the map sets "pixelsPerUnit", and Tiled's
 * downward y is turned to point up from the map's bottom edge. Failures arrive as rt::LoadError,
 * and their text must name the place in the map.
 */
#include <functional>

#include "tests/runtime/data/tiled/TiledMapFixture.h"

namespace {

using namespace tiledtest;

TEST_F(TiledMapConverterTest, TileLayerKeepsGidsFlipsAndBothTilesetKinds) {
    Json external = groundTileset();
    // Relative to the tileset's own folder, levels/; in the output it becomes a path from the
    // assets root, tiles/ground.png.
    external["image"] = "../tiles/ground.png";
    writeJson("levels/more.tsj", external);
    Json m = map({tileLayer("Back", 6, 4, std::vector<uint32_t>(24, 0)), tileLayer("Front", 6, 4, std::vector<uint32_t>(24, 0))});
    // The built-in tileset has four tiles, gids 1 to 4, so the second begins at 5.
    m["tilesets"].push_back({{"firstgid", 5}, {"source", "more.tsj"}});
    // Flip flags share the number with the gid, so the 6 has to be separated from them before its
    // tileset is looked up, while the output keeps both.
    m["layers"][1]["data"][0] = 6u | kFlipH;
    // Index 23 is the last cell of 6 x 4. Gid 4 brings no collider, which is why only one group is
    // expected below.
    m["layers"][1]["data"][23] = 4u | kFlipV;
    m["layers"][1]["tintcolor"] = "#ff8000";
    m["layers"][1]["opacity"] = 0.5;
    m["layers"][0].erase("visible");  // Tiled 1.8 hides such a layer

    const Json out = convert(m);
    EXPECT_EQ(out["name"], "a");
    ASSERT_EQ(out["children"].size(), 2u);
    const Json& back = out["children"][0]["behaviours"][0];
    const Json& front = out["children"][1]["behaviours"][0];
    EXPECT_EQ(back["enabled"], false);
    EXPECT_EQ(front["enabled"], true);
    EXPECT_EQ(front["type"], "TileMapRenderer");
    EXPECT_EQ(front["data"][0], 6u | kFlipH);
    EXPECT_EQ(front["data"][23], 4u | kFlipV);
    // The order follows the layer's place in the map, so Front is drawn over Back.
    EXPECT_EQ(front["sortingOrder"], 1);
    // Opacity goes into the alpha byte, which comes first: 0.5 x 255 is 127.5, rounded to 128 or
    // 0x80, followed by the tint ff8000.
    EXPECT_EQ(front["color"], "#80ff8000");
    EXPECT_EQ(front["tileSize"], Json({1.0, 1.0}));
    // A tile layer sits at its top-left corner: 64 px of height at 16 px per unit put it 4 units
    // above the map's bottom.
    EXPECT_EQ(out["children"][1]["position"], Json({0.0, 4.0, 0}));
    ASSERT_EQ(front["tilesets"].size(), 2u);
    EXPECT_EQ(front["tilesets"][1], Json({{"firstgid", 5}, {"image", "tiles/ground.png"}, {"columns", 4}, {"tileWidth", 16},
                                          {"tileHeight", 16}, {"margin", 0}, {"spacing", 0}, {"tileCount", 4}}));
    // Gid 6 is tile 1 of the external set: a Through platform, so it gets a collider group.
    ASSERT_EQ(out["children"][1]["children"].size(), 1u);
    EXPECT_EQ(out["children"][1]["children"][0]["name"], "Colliders Ground Through");
}

TEST_F(TiledMapConverterTest, SolidTilesMergeIntoBoxesAndSlopesIntoPolygons) {
    // Rows from the top: a 3x2 block at columns 0-2; a row with a gap; Through tiles and slopes.
    const std::vector<uint32_t> data = {1, 1, 1, 0, 0, 0,  //
                                        1, 1, 1, 0, 0, 0,  //
                                        1, 0, 1, 1, 0, 2,  //
                                        3, 3 | kFlipH, 0, 0, 2, 2};
    const Json out = convert(map({tileLayer("Ground", 6, 4, data)}));
    const Json& groups = out["children"][0]["children"];
    // Colliders are grouped by layer and tag: solid tiles and slopes share one group, and Through
    // tiles need their own because the tag belongs to an entity.
    ASSERT_EQ(groups.size(), 2u);
    const Json& ground = groups[0];
    EXPECT_EQ(ground["name"], "Colliders Ground");
    EXPECT_EQ(ground["layer"], "Ground");
    EXPECT_FALSE(ground.contains("tag"));
    // The group adds no shift of its own, so collider offsets count from the layer's top-left
    // corner, with y going negative downwards.
    EXPECT_EQ(ground["position"], Json({0, 0, 0}));

    std::vector<Json> boxes, polygons;
    // Whatever is not a box lands in polygons, so a collider of an unexpected type would upset the
    // second count.
    for (const Json& b : ground["behaviours"]) (b["type"] == "BoxCollider2D" ? boxes : polygons).push_back(b);
    ASSERT_EQ(boxes.size(), 3u);  // the block, then the two pieces of the gapped row
    // Columns 0 to 2 and rows 0 to 1 make a box 3 wide and 2 high, centred at 1.5 across and 1
    // down. Rows merge only when their runs cover the same columns, so the tile below at column 0
    // stays apart.
    EXPECT_EQ(boxes[0]["offset"], Json({1.5, -1.0}));
    EXPECT_EQ(boxes[0]["size"], Json({3.0, 2.0}));
    EXPECT_EQ(boxes[1]["offset"], Json({0.5, -2.5}));
    EXPECT_EQ(boxes[1]["size"], Json({1.0, 1.0}));
    // Columns 2 and 3 span x from 2 to 4, so the centre is 3; row 2 spans -2 to -3, so its middle
    // is -2.5.
    EXPECT_EQ(boxes[2]["offset"], Json({3.0, -2.5}));
    EXPECT_EQ(boxes[2]["size"], Json({2.0, 1.0}));
    ASSERT_EQ(polygons.size(), 2u);
    // The slope is in column 0 of row 3, whose cell spans y from -4 to -3; its surface rises to
    // the right.
    EXPECT_EQ(polygons[0]["points"], Json({{0.0, -4.0}, {1.0, -4.0}, {1.0, -3.0}}));
    EXPECT_EQ(polygons[1]["points"], Json({{2.0, -4.0}, {1.0, -4.0}, {1.0, -3.0}}));  // mirrored: rises to the left

    const Json& through = groups[1];
    EXPECT_EQ(through["name"], "Colliders Ground Through");
    EXPECT_EQ(through["tag"], "Through");
    ASSERT_EQ(through["behaviours"].size(), 2u);  // column 5 rows 2-3 differ from the run 4-5 in row 3
}

TEST_F(TiledMapConverterTest, ObjectShapesBecomePositionsInWorldUnits) {
    const Json objects = {
        {{"id", 1}, {"name", "Door"}, {"type", "Door"}, {"x", 16}, {"y", 16}, {"width", 32}, {"height", 16}},
        {{"id", 2}, {"name", "Spawn"}, {"class", "Hero"}, {"point", true}, {"x", 8}, {"y", 56}},
        {{"id", 3}, {"name", "Path"}, {"x", 16}, {"y", 32}, {"polyline", {{{"x", 0}, {"y", 0}}, {{"x", 32}, {"y", -16}}}}},
        {{"id", 4}, {"name", "Saw"}, {"ellipse", true}, {"x", 0}, {"y", 0}, {"width", 32}, {"height", 32}},
        {{"id", 5}, {"name", "Crate"}, {"gid", 1}, {"x", 32}, {"y", 64}, {"width", 16}, {"height", 16}},
        {{"id", 6}, {"name", "Turned"}, {"x", 0}, {"y", 0}, {"width", 32}, {"height", 16}, {"rotation", 90}}};
    const Json out = convert(map({objectLayer("Objects", objects)}));
    const Json& e = out["children"][0]["children"];
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0]["template"], "Door");
    EXPECT_EQ(e[0]["position"], Json({2.0, 2.5, 0}));  // centre (32, 24) px; map is 64 px high
    // The rect is the size in units, 32 x 16 px giving 2 x 1.
    EXPECT_EQ(e[0]["rect"], Json({2.0, 1.0}));
    // The object's "class" names the template just as "type" does for the door.
    EXPECT_EQ(e[1]["template"], "Hero");
    // A point is its own centre: x is 8 / 16 and y is (64 - 56) / 16, both 0.5.
    EXPECT_EQ(e[1]["position"], Json({0.5, 0.5, 0}));
    EXPECT_FALSE(e[1].contains("rect"));
    // Without a class or type there is no template to place, only a plain named entity.
    EXPECT_FALSE(e[2].contains("template"));
    EXPECT_EQ(e[2]["position"], Json({1.0, 2.0, 0}));
    // Polyline points become children placed relative to the object. Their y is negated, so 16 px
    // up in Tiled, written as -16, is +1 here, and a zero comes out as -0.0, which compares equal
    // to 0.
    EXPECT_EQ(e[2]["children"], Json({{{"name", "Point 0"}, {"position", {0.0, -0.0, 0}}},
                                      {{"name", "Point 1"}, {"position", {2.0, 1.0, 0}}}}));
    // The ellipse's box is 32 px square at the origin, so its centre (16, 16) becomes (1, 3) and
    // its radius is 16 px, one unit.
    EXPECT_EQ(e[3]["position"], Json({1.0, 3.0, 0}));
    EXPECT_EQ(e[3]["radius"], 1.0);
    // Taken as they stand, x 32 and y 64 give (2, 0), with no shift to the centre as the
    // rectangles have.
    EXPECT_EQ(e[4]["position"], Json({2.0, 0.0, 0}));  // tile objects are anchored bottom-left
    EXPECT_FALSE(e[4].contains("rect"));
    // Turned 90 degrees clockwise about its top-left corner: its centre is at (-8, 16) px.
    EXPECT_NEAR(e[5]["position"][0].get<double>(), -0.5, 1e-9);
    EXPECT_NEAR(e[5]["position"][1].get<double>(), 3.0, 1e-9);
    // Tiled counts clockwise angles as positive, while a rotation about z counts the other way,
    // hence the sign.
    EXPECT_EQ(e[5]["rotation"], Json({0, 0, -90.0}));
}

TEST_F(TiledMapConverterTest, PropertiesSetFieldsKeysAndReferences) {
    write("sounds/hit.wav", "wav");
    const Json objects = {
        {{"id", 7}, {"name", "Enemy"}, {"type", "Walker"}, {"x", 0}, {"y", 0},
         {"properties", {property("tag", "string", "Enemy"), property("layer", "string", "Enemies"),
                         property("active", "bool", false), property("Walker.speed", "float", 2.5),
                         property("Walker.lives", "int", 3), property("Walker.tint", "color", "#ff00ff00"),
                         property("Walker.hit", "file", "../sounds/hit.wav"), property("Walker.next", "object", 8),
                         property("Walker.none", "object", 0)}}},
        {{"id", 8}, {"name", "Enemy"}, {"x", 0}, {"y", 0}},
        {{"id", 9}, {"type", "Coin"}, {"x", 0}, {"y", 0}},
        {{"id", 10}, {"x", 0}, {"y", 0}, {"properties", {property("Follow.target", "object", 1)}}}};
    // This group comes after the layer whose object refers to id 1, so references have to be
    // resolved against the whole map and not just the layers read so far.
    Json group = {{"type", "group"}, {"name", "World"}, {"layers", {objectLayer("Platforms", {{{"id", 1}, {"name", "Lift"}, {"x", 0}, {"y", 0}}})}}};
    const Json out = convert(map({objectLayer("Objects", objects), group},
                                 {property("LevelMapType.world", "int", 2), property("pixelsPerUnit", "float", 8)}));
    // "pixelsPerUnit" steers the conversion itself and is not passed on as a field to set.
    EXPECT_EQ(out["set"], Json({{"LevelMapType.world", 2}}));

    const Json& e = out["children"][0]["children"];
    EXPECT_EQ(e[0]["name"], "Enemy 7");  // names made unique so reference paths are too
    EXPECT_EQ(e[1]["name"], "Enemy 8");
    // An unnamed object is called by its class and id, and one without either by "Object" and its
    // id.
    EXPECT_EQ(e[2]["name"], "Coin 9");
    EXPECT_EQ(e[3]["name"], "Object 10");
    // Properties with the plain names tag, layer and active become keys of the entity; those with
    // a dot go under "set".
    EXPECT_EQ(e[0]["tag"], "Enemy");
    EXPECT_EQ(e[0]["layer"], "Enemies");
    EXPECT_EQ(e[0]["active"], false);
    // File values are rewritten from the map's folder to the assets root, and object ids become
    // paths that use the names made unique above. Id 0 means no object in Tiled, so "Walker.none"
    // is left out instead of failing.
    EXPECT_EQ(e[0]["set"], Json({{"Walker.speed", 2.5}, {"Walker.lives", 3}, {"Walker.tint", "#ff00ff00"},
                                 {"Walker.hit", "sounds/hit.wav"}, {"Walker.next", "Objects/Enemy 8"}}));
    EXPECT_EQ(e[3]["set"]["Follow.target"], "World/Platforms/Lift");
    EXPECT_EQ(out["children"][1]["name"], "World");
    EXPECT_EQ(out["children"][1]["children"][0]["children"][0]["name"], "Lift");
    EXPECT_EQ(out["children"][0]["children"][0]["position"], Json({0.0, 8.0, 0}));  // 64 px at 8 px per unit
}

TEST_F(TiledMapConverterTest, ObjectTemplatesLieUnderTheInstance) {
    // The word has two meanings here: Tiled's template is the .tj file with an object's shared
    // values, while the "template" in the output comes from the object's class.
    writeJson("levels/coin.tj", Json{{"type", "template"},
                                 {"object", {{"name", "Coin"}, {"type", "Coin"}, {"width", 16}, {"height", 16},
                                             {"properties", {property("Coin.value", "int", 1), property("tag", "string", "Coin")}}}}});
    const Json objects = {{{"id", 1}, {"template", "coin.tj"}, {"x", 16}, {"y", 16},
                           {"properties", {property("Coin.value", "int", 5)}}}};
    const Json out = convert(map({objectLayer("Objects", objects)}));
    const Json& coin = out["children"][0]["children"][0];
    EXPECT_EQ(coin["name"], "Coin");
    EXPECT_EQ(coin["template"], "Coin");
    // The instance gives only x and y. The size of 16 x 16 comes from the .tj file and moves the
    // centre to (24, 24) px, which is (1.5, 2.5) in units.
    EXPECT_EQ(coin["position"], Json({1.5, 2.5, 0}));
    EXPECT_EQ(coin["tag"], "Coin");
    // The instance's 5 replaces the file's 1, while the tag, which the instance does not mention,
    // is kept from the file.
    EXPECT_EQ(coin["set"], Json({{"Coin.value", 5}}));
}

TEST_F(TiledMapConverterTest, BadInputIsAnErrorNamingFileAndPlace) {
    // One fault per case: change spoils a valid map, and place is the text that the message must
    // contain.
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        const char* place;
    };
    const Json coin = {{"id", 12}, {"name", "Coin"}, {"x", 0}, {"y", 0}};
    // The object is captured by value because the returned function is stored in the table and
    // runs long after the parameter is gone.
    const auto withObject = [&](Json o) { return [o](Json& m) { m["layers"] = Json::array({objectLayer("Objects", Json::array({o}))}); }; };
    // Works on a copy of coin, so a property from one case never shows up in another.
    const auto withProperty = [&](Json p) {
        Json o = coin;
        o["properties"] = Json::array({std::move(p)});
        return withObject(o);
    };
    // The expected texts lead from the outside in, such as layer, object, property, so that
    // someone can find the spot in Tiled. In the gid case the flip flag is set as well, and the
    // message must still report plain 99 at column 1, row 0.
    const std::vector<Case> cases = {
        {"not a map", [](Json& m) { m["type"] = "tileset"; }, "not a Tiled map"},
        {"not orthogonal", [](Json& m) { m["orientation"] = "isometric"; }, "only orthogonal maps are supported, not isometric"},
        {"groups nested too deep", [](Json& m) {
             Json group = {{"type", "group"}, {"name", "G"}, {"layers", Json::array()}};
             // Wraps the group a hundred times, well past the limit of 64, so the converter has to
             // stop by counting and not by running out of stack.
             for (int i = 0; i < 100; ++i) group = {{"type", "group"}, {"name", "G"}, {"layers", Json::array({group})}};
             m["layers"] = Json::array({group});
         }, "groups nested deeper than 64"},
        {"image layer", [](Json& m) { m["layers"] = {{{"type", "imagelayer"}, {"name", "Sky"}, {"image", "sky.png"}}}; }, "layer \"Sky\": image layers are not supported"},
        {"parallax", [](Json& m) { m["layers"] = {{{"type", "group"}, {"name", "Far"}, {"parallaxx", 0.5}}}; }, "layer \"Far\": parallax scrolling"},
        {"text object", withObject({{"id", 2}, {"text", {{"text", "Hi"}}}}), "object 2 \"Object 2\": text objects are not supported"},
        {"tile animation", [](Json& m) { m["tilesets"][0]["tiles"][0]["animation"] = {{{"tileid", 1}, {"duration", 100}}}; }, "tileset 0 \"ground\": tile 0: tile animations"},
        {"tile collision shapes", [](Json& m) { m["tilesets"][0]["tiles"][0]["objectgroup"] = Json::object(); }, "tile 0: collision shapes drawn on tiles"},
        {"transparent colour", [](Json& m) { m["tilesets"][0]["transparentcolor"] = "#ff00ff"; }, "tileset 0 \"ground\": a transparent colour"},
        {"tile offset", [](Json& m) { m["tilesets"][0]["tileoffset"] = {{"x", -8}, {"y", 0}}; }, "tile offsets"},
        {"object alignment", [](Json& m) { m["tilesets"][0]["objectalignment"] = "center"; }, "object alignment \"center\""},
        {"other tile size", [](Json& m) { m["tilesets"][0]["tilewidth"] = 32; }, "tiles of 32x16 px in a map of 16x16 px tiles"},
        {"wrong type", [](Json& m) { m["width"] = "six"; }, "\"width\": expected an int"},
        {"missing tileset file", [](Json& m) { m["tilesets"].push_back({{"firstgid", 9}, {"source", "gone.tsj"}}); }, "tileset 1: no tileset file"},
        {"missing image", [](Json& m) { m["tilesets"][0]["image"] = "../tiles/gone.png"; }, "tileset 0 \"ground\": no image"},
        {"image outside assets", [](Json& m) { m["tilesets"][0]["image"] = "../../outside.png"; }, "outside the assets folder"},
        {"bad slope points", [](Json& m) { m["tilesets"][0]["tiles"][2]["properties"][1]["value"] = "0,0 1"; }, "tile 2: property \"points\""},
        {"gid out of range", [](Json& m) { m["layers"] = Json::array({tileLayer("Ground", 2, 1, {1, 99 | kFlipH})}); }, "layer \"Ground\": tile (1, 0): tile gid 99 is in no tileset"},
        {"short data", [](Json& m) { m["layers"] = Json::array({tileLayer("Ground", 2, 2, {1})}); }, "layer \"Ground\": \"data\" has 1 tiles"},
        {"missing object template", withObject({{"id", 3}, {"template", "gone.tj"}}), "layer \"Objects\": no object template"},
        {"missing referenced object", withProperty(property("Coin.next", "object", 44)), "layer \"Objects\" object 12 \"Coin\": property \"Coin.next\": no object with id 44"},
        {"property without a type name", withProperty(property("value", "int", 1)), "object 12 \"Coin\": property \"value\": expected \"Type.field\""},
        {"property of the wrong type", withProperty(property("Coin.value", "int", "ten")), "property \"Coin.value\": expected an int"},
        {"unsupported property type", withProperty(property("Coin.kind", "enum", 1)), "unsupported property type \"enum\""},
        {"bad colour", withProperty(property("Coin.tint", "color", "red")), "property \"Coin.tint\": expected a colour"},
        {"tag not a string", withProperty(property("tag", "int", 3)), "property \"tag\": expected a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh map for each case, so the faults do not add up and hide one another.
        Json m = map({});
        c.change(m);
        writeJson("levels/bad.tmj", m);
        error("levels/bad.tmj", c.place);
    }
}

TEST_F(TiledMapConverterTest, BrokenFilesAreErrorsWithTheByteOffset) {
    const std::string text = map({tileLayer("Ground", 6, 4, std::vector<uint32_t>(24, 1))}).dump();
    // Half of the text leaves brackets open, so the parser runs into the end of the file.
    write("levels/truncated.tmj", text.substr(0, text.size() / 2));
    EXPECT_NE(error("levels/truncated.tmj", "broken JSON").find("byte"), std::string::npos);
    write("levels/tiles.tsj", "{\"image\": ");
    Json m = map({});
    m["tilesets"] = {{{"firstgid", 1}, {"source", "tiles.tsj"}}};
    writeJson("levels/a.tmj", m);
    error("levels/tiles.tsj", "broken JSON");  // the error names the tileset's file
    write("levels/coin.tj", "[1, 2");
    m = map({objectLayer("Objects", {{{"id", 1}, {"template", "coin.tj"}}})});
    writeJson("levels/b.tmj", m);
    error("levels/coin.tj", "broken JSON");
    error("levels/none.tmj", "cannot read the file");
}

// assets/levels/infinite.tmx and .tmj, saved by Tiled 1.8.2: two 16x16 zlib chunks, one left of the
// origin, and a ground run that crosses from one into the other.
TEST(TiledMapConverter, InfiniteMapsLayTheirChunksOnOneGrid) {
    const Json out = convertFixture("levels/infinite.tmx");
    const Json fromJson = convertFixture("levels/infinite.tmj");
    // The same map in Tiled's XML and JSON formats must give equal content.
    EXPECT_EQ(out["children"], fromJson["children"]);

    const Json& ground = out["children"][0];
    EXPECT_EQ(ground["position"], Json({-16.0, 4.0, 0}));  // the chunks' top-left, 4 tiles above the map's bottom
    // Two chunks of 16 x 16 side by side make one grid of 32 x 16, beginning 16 tiles left of the
    // origin.
    EXPECT_EQ(ground["behaviours"][0]["width"], 32);
    EXPECT_EQ(ground["behaviours"][0]["height"], 16);
    const Json& colliders = ground["children"][0]["behaviours"];
    ASSERT_EQ(colliders.size(), 2u);
    // Offsets count from the grid's left edge: 17 with a width of 4 covers 15 to 19, and the
    // border between the chunks is at 16.
    EXPECT_EQ(colliders[0]["offset"], Json({17.0, -3.5}));  // one box across the chunk border
    EXPECT_EQ(colliders[0]["size"], Json({4.0, 1.0}));
    EXPECT_EQ(colliders[1]["points"][0], Json({21.0, -3.0}));
    // Objects left of the origin keep a negative x.
    EXPECT_EQ(out["children"][1]["children"][0]["position"], Json({-12.5, 1.5, 0}));
}

TEST_F(TiledMapConverterTest, ClassesAsTiled19WritesThem) {
    // Carries both keys on purpose: "class" has to win over "type".
    const Json objects = {{{"id", 1}, {"name", "Gun"}, {"class", "Pickup"}, {"type", "Ignored"}, {"x", 0}, {"y", 0},
                           {"properties", {{{"name", "Pickup.ammo"}, {"type", "class"}, {"propertytype", "Ammo"},
                                            {"value", {{"rounds", 30}, {"kind", "rifle"}}}}}}}};
    const Json out = convert(map({objectLayer("Objects", objects)}));
    const Json& gun = out["children"][0]["children"][0];
    EXPECT_EQ(gun["template"], "Pickup");
    // A class value is passed on whole, as an object with its members.
    EXPECT_EQ(gun["set"]["Pickup.ammo"], Json({{"rounds", 30}, {"kind", "rifle"}}));

    Json bad = objects;
    bad[0]["properties"][0]["value"] = 3;
    writeJson("levels/bad.tmj", map({objectLayer("Objects", bad)}));
    error("levels/bad.tmj", "property \"Pickup.ammo\": expected the class's members as an object");
    // The chunk claims 2 x 1 tiles but holds one. The same chunk is reused below with its data
    // completed.
    Json chunk = {{"x", 0}, {"y", 0}, {"width", 2}, {"height", 1}, {"data", {1}}};
    Json layer = {{"type", "tilelayer"}, {"name", "G"}, {"chunks", {chunk}}};
    writeJson("levels/bad.tmj", map({layer}));
    error("levels/bad.tmj", "layer \"G\": chunk (0, 0): \"data\" has 1 tiles, expected 2");
    layer["chunks"] = {chunk, chunk};
    layer["chunks"][0]["data"] = {1, 1};
    // The second chunk ends at column 900000 + 2 and row 900000 + 1. Only four tiles are stored,
    // but one grid over both chunks would need about 8.1 x 10^11 cells, so the span has to be
    // checked before the grid is made.
    layer["chunks"][1]["x"] = 900000;
    layer["chunks"][1]["y"] = 900000;
    layer["chunks"][1]["data"] = {1, 1};
    writeJson("levels/bad.tmj", map({layer}));
    error("levels/bad.tmj", "layer \"G\": the chunks span 900002 x 900001 tiles, more than a map may have");
}

// A designer's map in a folder of their own, with its tileset and image beside it: played from the
// command line it may use them; a shipped map may not, and neither reaches beyond its own folder.
TEST_F(TiledMapConverterTest, AMapInItsOwnFolderMayUseTheFilesBesideIt) {
    using Files = rt::TiledMapConverter::Files;
    // The leading ".." steps out of the assets folder, so the designer's folder lies next to it
    // and not inside.
    write("../designer/art/tiles.png", "png");
    Json tileset = groundTileset();
    tileset["image"] = "art/tiles.png";
    writeJson("../designer/tiles.tsj", tileset);
    Json m = map({tileLayer("Ground", 6, 4, std::vector<uint32_t>(24, 1))});
    m["tilesets"] = {{{"firstgid", 1}, {"source", "tiles.tsj"}}};
    writeJson("../designer/level.tmj", m);

    const Json out = rt::TiledMapConverter::convert((base_ / "designer/level.tmj").string(), Files::AlsoBesideTheMap);
    // The image is not below the assets root, so no path relative to that root is used; the output
    // holds the full path instead.
    EXPECT_EQ(out["children"][0]["behaviours"][0]["tilesets"][0]["image"], fs::weakly_canonical(base_ / "designer/art/tiles.png").generic_string());
    const fs::path cwd = fs::current_path();
    fs::current_path(base_ / "designer");  // played as "--map level.tmj" from the designer's folder
    // A bare file name has no folder part, so the map's folder must come from the working
    // directory. The children are compared because they contain the image path.
    EXPECT_EQ(rt::TiledMapConverter::convert("level.tmj", Files::AlsoBesideTheMap)["children"], out["children"]);
    // The working directory belongs to the whole process, so it is put back before anything else
    // runs.
    fs::current_path(cwd);
    // Without the extra permission the same map fails at its tileset, although the file exists
    // right beside it.
    EXPECT_NE(errorOf("../designer/level.tmj").find("tileset file \"" + (base_ / "designer/tiles.tsj").string() + "\" is outside the assets folder"),
              std::string::npos);

    struct Case {
        const char* what;
        std::function<void(Json& map, Json& tileset)> change;
        const char* place;
    };
    // The second path passes through the assets folder but ends above it, so it has to be resolved
    // before it is judged. The third shows that the permission covers tilesets and images, not
    // file properties, even for a file in the map's own folder.
    const std::vector<Case> cases = {
        {"an image beyond the map's folder", [](Json&, Json& t) { t["image"] = "../outside.png"; }, "image \""},
        {"a tileset beyond it", [](Json& map, Json&) { map["tilesets"][0]["source"] = "../assets/levels/../../outside.tsj"; }, "tileset file \""},
        {"a file property beside the map", [](Json& map, Json&) {
             map["properties"] = Json::array({property("LevelMapType.music", "file", "art/tiles.png")});
         }, "map properties: property \"LevelMapType.music\": \""},
    };
    // A real tileset at that place, so the refusal cannot be put down to a missing file.
    write("../outside.tsj", tileset.dump());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both start again from the good versions, and both files are rewritten, so a case never
        // inherits the change of the one before.
        Json changedMap = m, changedTileset = tileset;
        c.change(changedMap, changedTileset);
        writeJson("../designer/tiles.tsj", changedTileset);
        writeJson("../designer/level.tmj", changedMap);
        const std::string message = errorOf("../designer/level.tmj", Files::AlsoBesideTheMap);
        EXPECT_NE(message.find(c.place), std::string::npos) << message;
        EXPECT_NE(message.find("is outside the assets folder"), std::string::npos) << message;
    }
}

// Every value of a real map replaced by one of another JSON type: a load error or a map, never a crash.
TEST_F(TiledMapConverterTest, AnyValueOfTheWrongTypeIsALoadError) {
    const fs::path fixture = fs::path(PLATFORMER_SOURCE_DIR) / "tests/runtime/data/tiled/assets/levels";
    fs::create_directories(root_ / "levels");
    // The map refers to these two files; without them the conversions would stop at a missing file
    // and not reach the replaced value.
    for (const char* name : {"ground.tsj", "coin.tj"}) fs::copy_file(fixture / name, root_ / "levels" / name);
    std::ifstream in(fixture / "level.tmj");
    const Json original = Json::parse(in);
    // Null, string, negative and fractional number, bool, array and object. Some will match the
    // type already there, which is why a successful conversion is accepted too.
    const std::vector<Json> wrong = {nullptr, "x", -1, 1.5, true, Json::array(), Json::object()};
    // Flattening lists the map's values by JSON pointer, so the loop reaches every depth without
    // knowing the format.
    const Json leaves = original.flatten();
    for (const auto& [pointer, value] : leaves.items())
        for (const Json& replacement : wrong) {
            // Copied anew for each replacement, so exactly one value differs from the saved map.
            Json m = original;
            m[Json::json_pointer(pointer)] = replacement;
            try {
                convert(m);
            } catch (const rt::LoadError&) {
            } catch (const std::exception& e) {
                // Any other exception, such as a type error from the JSON library, means that a
                // value was used unchecked. The failure is recorded without stopping, so one run
                // lists all such places.
                ADD_FAILURE() << pointer << " = " << replacement.dump() << ": " << e.what();
            }
        }
}

// assets/levels/level.tmj is as Tiled 1.8.2 saved it (external tileset, an object template).
TEST(TiledMapConverter, ConvertsAMapAsTiledSavesIt) {
    const Json out = convertFixture("levels/level.tmj");

    // The root takes its name from the map's file name without the extension.
    EXPECT_EQ(out["name"], "level");
    EXPECT_EQ(out["set"], Json({{"LevelMapType.world", 1}}));
    const Json& ground = out["children"][0];
    EXPECT_EQ(ground["behaviours"][0]["tilesets"][0]["image"], "tiles/ground.png");
    ASSERT_EQ(ground["children"].size(), 2u);
    EXPECT_EQ(ground["children"][0]["behaviours"].size(), 2u);  // the bottom row and one slope
    EXPECT_EQ(ground["children"][1]["behaviours"].size(), 1u);  // two Through tiles side by side
    const Json& objects = out["children"][1]["children"];
    EXPECT_EQ(objects[0]["name"], "Coin");
    EXPECT_EQ(objects[0]["set"], Json({{"Coin.value", 1}}));
    EXPECT_EQ(objects[0]["rect"], Json({1.0, 1.0}));
    // The object reference in the saved map has become a path through the layer's name, as in the
    // maps built by hand.
    EXPECT_EQ(objects[1]["set"], Json({{"Hero.target", "Objects/Path"}}));
}

}  // namespace
