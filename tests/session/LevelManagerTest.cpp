/*
 * Checks which map a LevelManager brings into the world: a map file override, the stored map of
 * the level being played, its own test map, or none when a map is already placed. The choice hangs
 * on state outside the manager, namely a DefaultValue in the world, GlobalValue::levelPlaying and
 * the static override, so tests prepare these first and add the manager last. The map is looked up
 * right after that, with no world step between. Assets come from a temporary folder that replaces
 * the real root for the length of a test.
 */
#include <filesystem>
#include <fstream>

#include "runtime/core/Log.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/data/BuildFailures.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/Template.h"
#include "session/DefaultValue.h"
#include "session/LevelManager.h"
#include "tests/session/ProgressFixture.h"

namespace {

namespace fs = std::filesystem;

/// Marks a map placed by hand, as the real map root does.
class PlacedMap final : public rt::Behaviour {};

/// An assets folder of its own holding the stored map of level 7.
class LevelMaps : public ProgressTest {
protected:
    // The old root is saved before it is replaced, and the cache is cleared after the switch so
    // that no template read under the old root is served. The test's name in the path keeps tests
    // from sharing a folder.
    void SetUp() override {
        ProgressTest::SetUp();
        savedRoot_ = rt::Assets::root();
        folder_ = fs::temp_directory_path() / (std::string("session_assets_") +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_ / "templates/LevelMap/Final Level");
        std::ofstream(folder_ / "templates/LevelMap/Final Level/Level Map 7.json") << R"({"name": "Map 7"})";
        std::ofstream(folder_ / "file map.json") << R"({"name": "Map from file"})";
        rt::Assets::setRoot(folder_.string());
        rt::Template::clearCache();
    }
    // The override, the root and the template cache outlive the fixture, so all three are put
    // back. Otherwise a later test could receive a map from the deleted folder.
    void TearDown() override {
        LevelManager::setMapFileOverride({});
        rt::Assets::setRoot(savedRoot_);
        rt::Template::clearCache();
        fs::remove_all(folder_);
        ProgressTest::TearDown();
    }
    // Has to come before load(), because the manager chooses its map as it is added.
    void throughMainMenu() { world.create("Defaults").add<DefaultValue>(); }
    LevelManager& load() { return world.create("LevelManager").add<LevelManager>(); }

    rt::World world;
    fs::path folder_;
    std::string savedRoot_;
};

TEST_F(LevelMaps, LevelManagerLoadsTheStoredMapOfTheLevelBeingPlayed) {
    throughMainMenu();
    GlobalValue::levelPlaying = 7;
    load();
    const rt::Entity* map = world.findByName("Map 7");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->position(), rt::Vec3());
}

TEST_F(LevelMaps, LevelManagerUsesItsTestMapWithoutTheMainMenu) {
    std::ofstream(folder_ / "templates/Test Map.json") << R"({"name": "Test Map"})";
    // Built from a template because testLevelMap must be set before the manager looks for its map;
    // load() would leave it at its default.
    const auto scene = rt::Template::fromJson(
        "Level", {{"name", "LevelManager"}, {"behaviours", {{{"type", "LevelManager"}, {"testLevelMap", "Test Map"}}}}});
    // Level 7 does have a stored map, so its absence below is a choice and not a missing file.
    GlobalValue::levelPlaying = 7;
    ASSERT_TRUE(rt::instantiate(world, *scene));
    EXPECT_NE(world.findByName("Test Map"), nullptr);
    EXPECT_EQ(world.findByName("Map 7"), nullptr) << "the stored maps are for games started from the main menu";
}

TEST_F(LevelMaps, LevelManagerPlaysAMapFileInPlaceOfAnyOther) {
    throughMainMenu();
    GlobalValue::levelPlaying = 7;
    LevelManager::setMapFileOverride((folder_ / "file map.json").string());
    load();
    EXPECT_NE(world.findByName("Map from file"), nullptr);
    EXPECT_EQ(world.findByName("Map 7"), nullptr);
}

TEST_F(LevelMaps, LevelManagerLoadsNothingOverAPlacedMap) {
    // The test class takes the registered name LevelMapType, so the entity counts as a placed map
    // without the real map root.
    rt::TypeRegistry::global().add<PlacedMap>("LevelMapType");
    world.create("Hand made").add<PlacedMap>();
    throughMainMenu();
    GlobalValue::levelPlaying = 7;
    rt::LogCapture log;
    load();
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "Notice: There are a Level on this scene!"));
    EXPECT_EQ(world.findByName("Map 7"), nullptr);
}

TEST_F(LevelMaps, LevelManagerReportsAMissingMap) {
    throughMainMenu();
    // SetUp stores a map for level 7 only, so level 8 has no file to find.
    GlobalValue::levelPlaying = 8;
    rt::LogCapture log;
    load();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, rt::LogLevel::Error);
    EXPECT_NE(log.lines()[0].message.find("Level Map 8"), std::string::npos) << log.lines()[0].message;
    // Just "Defaults" and "LevelManager": the failed load leaves no extra entity behind.
    EXPECT_EQ(world.entityCount(), 2u);
}

TEST_F(LevelMaps, AMissingMapFailsTheSceneBeingBuilt) {
    throughMainMenu();
    GlobalValue::levelPlaying = 8;
    rt::LogCapture log;
    // While this object lives, the failure is collected here and not logged, so it must exist
    // before load(). The test above shows the same failure without it.
    rt::BuildFailures failures;
    load();
    EXPECT_NE(failures.first().find("Level Map 8"), std::string::npos) << failures.first();
    EXPECT_TRUE(log.lines().empty()) << "the scene's failure is told once, by the scene";
}

}  // namespace
