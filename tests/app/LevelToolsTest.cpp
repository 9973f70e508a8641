#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

// What git has committed of a source file: the build writes the working copy afresh, so only the
// committed one can be stale. Outside a git checkout, the working copy.
std::string committed(const std::string& relative) {
    const std::string show = "git -C \"" + std::string(PLATFORMER_SOURCE_DIR) + "\" show \"HEAD:" + relative + "\" 2>/dev/null";
    std::string text;
    if (std::FILE* p = ::popen(show.c_str(), "r")) {
        char buf[4096];
        while (size_t n = std::fread(buf, 1, sizeof buf, p)) text.append(buf, n);
        if (::pclose(p) == 0) return text;
    }
    return readFile(fs::path(PLATFORMER_SOURCE_DIR) / relative);
}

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
            EXPECT_NE(objectType(types, entry.path().lexically_relative(fs::path(PLATFORMER_ASSETS_DIR) / "templates")
                                            .replace_extension()
                                            .generic_string()),
                      nullptr)
                << entry.path();
        }
    EXPECT_EQ(types.size(), templates);

    struct Case {
        const char* type;
        const char* property;
        const char* tiledType;
        Json value;  // null: the property must not be offered
    };
    const Case cases[] = {
        {"Level/ZoomZone", "ZoomZone.orthographicSize", "float", Json()},  // any float: checked by type only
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
        ASSERT_NE(type, nullptr) << c.type;
        const Json* p = property(*type, c.property);
        ASSERT_NE(p, nullptr) << c.type << " " << c.property;
        EXPECT_EQ((*p)["type"], c.tiledType) << c.property;
        if (!c.value.is_null()) EXPECT_EQ((*p)["value"], c.value) << c.property;
    }
    // No map property can carry a vector: offering one would only make a load error.
    EXPECT_EQ(property(*objectType(types, "Level/Coin"), "CircleCollider2D.offset"), nullptr);
}

}  // namespace
