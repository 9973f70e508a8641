/*
 * Runs the built program with its type-export and map-check options and judges it from outside, by
 * exit code, printed text and written files. The export tests write the object types into a temp
 * folder, then compare them with the committed copy and with the templates in the assets. The map
 * tests check the shipped level maps, then a map made up with known faults, then files that are no
 * map at all. They share no state: each starts the program anew, and the small helpers below split
 * its output or look up entries in its JSON.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

// A final newline adds no empty entry: "a\nb\n" gives two lines and empty text gives none, so the
// size can be compared with a number of reports. A blank line in between does count.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// What git has committed of a source file: the build writes the working copy afresh, so only the
// committed one can be stale. Outside a git checkout, the working copy.
std::string committed(const std::string& relative) {
    // The path after "HEAD:" is taken from the top of the repository. What git complains of is
    // thrown away, since a failure here only means the working copy is read instead.
    const std::string show = "git -C \"" + std::string(PLATFORMER_SOURCE_DIR) + "\" show \"HEAD:" + relative + "\" 2>/dev/null";
    std::string text;
    if (std::FILE* p = ::popen(show.c_str(), "r")) {
        char buf[4096];
        while (size_t n = std::fread(buf, 1, sizeof buf, p)) text.append(buf, n);
        // Only the exit status tells whether git found the file, and it is known only once the
        // pipe is closed. On failure the text read so far is dropped.
        if (::pclose(p) == 0) return text;
    }
    return readFile(fs::path(PLATFORMER_SOURCE_DIR) / relative);
}

// The result points into `types`, so it holds only while that Json lives unchanged; null means no
// such name. Each entry must have a "name", because [] on a const Json does not cope with a
// missing key.
const Json* objectType(const Json& types, const std::string& name) {
    for (const Json& t : types)
        if (t["name"] == name) return &t;
    return nullptr;
}

const Json* property(const Json& type, const std::string& name) {
    for (const Json& p : type["properties"])
        if (p["name"] == name) return &p;
    return nullptr;
}

TEST(TiledTypesExport, TheCommittedObjectTypesAreWhatTheProgramExports) {
    TempFolder folder;
    const RunResult r = runProgram("--export-tiled-types " + folder.path().string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // Compared byte for byte, so a change of spacing or key order counts as stale too. EXPECT_EQ
    // would print both files whole on a mismatch; this way only the message appears.
    EXPECT_TRUE(committed("assets/tiled/objecttypes.json") == readFile(folder / "objecttypes.json"))
        << "assets/tiled/objecttypes.json is stale: build the program and commit the file it writes";
}

TEST(TiledTypesExport, EveryTemplateIsATypeWithItsFieldsTypedAndItsOwnValuesAsDefaults) {
    TempFolder folder;
    ASSERT_EQ(runProgram("--export-tiled-types " + folder.path().string()).exitCode, 0);
    const Json types = Json::parse(readFile(folder / "objecttypes.json"));
    size_t templates = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(PLATFORMER_ASSETS_DIR) / "templates"))
        if (entry.path().extension() == ".json") {
            ++templates;
            // The type's name is the path below templates without its extension, with forward
            // slashes: templates/Level/Coin.json must give "Level/Coin".
            EXPECT_NE(objectType(types, entry.path().lexically_relative(fs::path(PLATFORMER_ASSETS_DIR) / "templates")
                                            .replace_extension()
                                            .generic_string()),
                      nullptr)
                << entry.path();
        }
    // Each template was found above and their names differ, so equal counts rule out a type that
    // has no template or is listed twice.
    EXPECT_EQ(types.size(), templates);

    struct Case {
        const char* type;
        const char* property;
        const char* tiledType;
        Json value;
    };
    // Json compares numbers by value, so a default of 0 matches whether it was written as 0 or
    // 0.0; the Tiled type is therefore checked on its own.
    const Case cases[] = {
        {"Level/ZoomZone", "ZoomZone.orthographicSize", "float", 2.5},
        {"Level/Coin", "SpriteRenderer.sprite", "string", "items/coin_0"},  // the template's value, not the class's
        {"Level/Coin", "SpriteRenderer.color", "color", "#ffffffff"},
        {"Level/Coin", "SpriteRenderer.sortingOrder", "int", 0},
        {"Level/Checkpoint", "BoxCollider2D.isTrigger", "bool", true},
        {"Level/LookPoint", "CameraLookPoint.targetCameraLook", "object", 0},
        {"Enemies/Grunt", "SmartEnemyGrounded.startBehavior", "string", "NONE"},  // enums by name
        {"Enemies/Grunt", "SmartEnemyGrounded.health", "int", 100},
    };
    for (const Case& c : cases) {
        const Json* type = objectType(types, c.type);
        // ASSERT, because the pointer is used next. It ends the whole test, so the cases after a
        // missing type are not looked at.
        ASSERT_NE(type, nullptr) << c.type;
        const Json* p = property(*type, c.property);
        ASSERT_NE(p, nullptr) << c.type << " " << c.property;
        EXPECT_EQ((*p)["type"], c.tiledType) << c.property;
        EXPECT_EQ((*p)["value"], c.value) << c.property;
    }
    // No map property can carry a vector: offering one would only make a load error.
    EXPECT_EQ(property(*objectType(types, "Level/Coin"), "CircleCollider2D.offset"), nullptr);
}

TEST(MapCheck, EveryShippedLevelMapPasses) {
    size_t maps = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(PLATFORMER_ASSETS_DIR) / "templates/LevelMap")) {
        if (entry.path().extension() != ".tmj") continue;
        ++maps;
        // Quoted because map paths contain spaces, as in "Final Level".
        const RunResult r = runProgram("--check-map \"" + entry.path().string() + "\"");
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_EQ(r.out, "") << entry.path();
    }
    // Without a lower bound the test would pass with no map found at all.
    EXPECT_GE(maps, 3u);
}

// A small map with one fault per object: each gets its own line, naming the file and the object.
TEST(MapCheck, ReportsEveryFaultOnALineOfItsOwnAndFails) {
    TempFolder folder;
    const std::string tileset = (fs::path(PLATFORMER_ASSETS_DIR) / "tiles/tileset.tsj").string();
    // Positions are in pixels on a map of 10 by 5 tiles of 32, so 320 by 160. The coin at x -40
    // lies left of it; the path starts inside at 32, but its point 1 is at 32 + 400 = 432. Object
    // 1 is sound and gives the map its start, which leaves the finish as the one thing lacking.
    const Json objects = Json::parse(R"([
        {"id": 1, "name": "Start", "type": "Level/StartPoint", "point": true, "x": 32, "y": 96},
        {"id": 2, "name": "Typo", "type": "Level/Coinn", "point": true, "x": 64, "y": 96},
        {"id": 3, "name": "Pit", "type": "Level/DeadZone", "x": 96, "y": 128, "width": 32, "height": 32,
         "properties": [{"name": "Enemy.health", "type": "int", "value": 5}]},
        {"id": 4, "name": "Zoom", "type": "Level/ZoomZone", "x": 0, "y": 0, "width": 64, "height": 64,
         "properties": [{"name": "ZoomZone.orthographicSise", "type": "float", "value": 4}]},
        {"id": 5, "name": "Zoom 2", "type": "Level/ZoomZone", "x": 0, "y": 0, "width": 64, "height": 64,
         "properties": [{"name": "ZoomZone.orthographicSize", "type": "string", "value": "big"}]},
        {"id": 6, "name": "Look", "type": "Level/LookPoint", "x": 0, "y": 0, "width": 32, "height": 64,
         "properties": [{"name": "CameraLookPoint.targetCameraLook", "type": "object", "value": 99}]},
        {"id": 7, "name": "Far Coin", "type": "Level/Coin", "point": true, "x": -40, "y": 96},
        {"id": 8, "name": "Path", "x": 32, "y": 32, "polyline": [{"x": 0, "y": 0}, {"x": 400, "y": 0}]},
        {"id": 9, "name": "Grunt", "type": "Enemies/Grunt", "point": true, "x": 128, "y": 96,
         "properties": [{"name": "SmartEnemyGrounded.startBehavior", "type": "string", "value": "FLYING"}]},
        {"id": 10, "name": "Coin Off Centre", "type": "Level/Coin", "point": true, "x": 160, "y": 96,
         "properties": [{"name": "CircleCollider2D.offset", "type": "string", "value": "0,1"}]},
        {"id": 11, "name": "Flipped Coin", "type": "Level/Coin", "point": true, "x": 192, "y": 96,
         "properties": [{"name": "SpriteRenderer.flipX", "type": "object", "value": 1}]}])");
    const Json map = {{"type", "map"}, {"orientation", "orthogonal"}, {"width", 10}, {"height", 5},
                      {"tilewidth", 32}, {"tileheight", 32}, {"tilesets", {{{"firstgid", 1}, {"source", tileset}}}},
                      {"properties", {{{"name", "LevelMapType.playerNoLimitLif"}, {"type", "bool"}, {"value", true}}}},
                      {"layers", {{{"name", "Objects"}, {"type", "objectgroup"}, {"objects", objects}}}}};
    const fs::path file = folder.write("faults.tmj", map.dump());

    const RunResult r = runProgram("--check-map " + file.string());
    EXPECT_EQ(r.exitCode, 1);
    const std::vector<std::string> found = lines(r.out);
    const char* expected[] = {
        R"(layer "Objects" object 2 "Typo": unknown or broken template: no template "Level/Coinn")",
        R"(object 3 "Pit": property "Enemy.health": the template "Level/DeadZone" has no Enemy)",
        R"(object 4 "Zoom": property "ZoomZone.orthographicSise": ZoomZone has no field "orthographicSise")",
        R"(object 5 "Zoom 2": property "ZoomZone.orthographicSize": expected a number)",
        R"(object 6 "Look": property "CameraLookPoint.targetCameraLook": refers to object 99, which is not in the map)",
        R"(object 7 "Far Coin": the object is outside the map)",
        R"(object 8 "Path": point 1 is outside the map)",
        R"(object 9 "Grunt": property "SmartEnemyGrounded.startBehavior": unknown enum name "FLYING")",
        R"(object 10 "Coin Off Centre": property "CircleCollider2D.offset": a vector2 field, which only a class-typed property can set)",
        R"(object 11 "Flipped Coin": property "SpriteRenderer.flipX": Tiled type object for a bool field (make it bool))",
        R"(map properties: property "LevelMapType.playerNoLimitLif": LevelMapType has no field "playerNoLimitLif")",
        R"(no finish)",
    };
    // Each fragment must be in exactly one line that begins with the map's path. The order of the
    // lines is left open.
    for (const char* e : expected)
        EXPECT_EQ(std::count_if(found.begin(), found.end(),
                                [&](const std::string& line) { return line.starts_with(file.string() + ": ") && line.find(e) != std::string::npos; }),
                  1)
            << e << "\n" << r.out;
    // The fragments speak of different faults, so with each found once, an equal total means no
    // further line was printed. A fault added to the map needs its entry in `expected`.
    EXPECT_EQ(found.size(), std::size(expected)) << r.out;
}

TEST(MapCheck, AMissingUnreadableOrNonMapFileIsOneLine) {
    TempFolder folder;
    // One file that does not exist, one whose JSON breaks off, and one that is a template instead
    // of a map. A single line shows that the check gives up there and does not go on to report,
    // say, a lacking finish.
    for (const fs::path& file : {folder / "none.tmj", folder.write("cut.tmj", R"({"type": "map", "layers": [)"),
                                 fs::path(PLATFORMER_ASSETS_DIR) / "templates/Level/Coin.json"}) {
        const RunResult r = runProgram("--check-map " + file.string());
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(lines(r.out).size(), 1u) << r.out;
        EXPECT_TRUE(r.out.starts_with(file.string() + ": ")) << r.out;
    }
}

}  // namespace
