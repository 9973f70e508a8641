/*
 * Checks loading scenes from JSON files: at once, at the end of a frame, or spread over several
 * frames with progress. The fixture writes a small project into a temporary folder, points the
 * asset root at it and adds a scene manager to the world. Scenes name templates, which may name
 * further templates, so one load can pull in several files. Failures come back as text naming the
 * file and the place in it, and are also tested for what they leave in the world.
 */
#include <gtest/gtest.h>

#include "runtime/core/Log.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/SceneManager.h"
#include "runtime/data/TemplateRef.h"
#include "tests/support/TempFolder.h"

namespace {

// Makes its map as it is created, as a level's manager does.
class MapLoader : public rt::Behaviour {
public:
    rt::TemplateRef map;
    void awake() override {
        if (map) rt::instantiateOrLog(world(), *map);
    }
};

class SceneManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { rt::TypeRegistry::global().add<MapLoader>("MapLoader").field("map", &MapLoader::map); }
    // The files and the asset root must be in place before loadList reads scenes.json. The
    // template cache is cleared because it outlives a test, and would otherwise offer templates
    // from an earlier test's folder.
    void SetUp() override {
        // The order sets the indices: "Menu" is 0, "Level 1" is 1, "Broken" is 2 and "Mapped" is
        // 3.
        write("scenes.json", R"({"scenes": ["Menu", "Level 1", "Broken", "Mapped"]})");
        write("scenes/Mapped.json", R"({"entities": [{"name": "Manager", "behaviours": [{"type": "MapLoader", "map": "Map"}]}]})");
        // "B" exists but "Gone" has no file, so building this map fails at its second child.
        write("templates/Map.json", R"({"name": "Map", "children": [{"template": "B"}, {"template": "Gone"}]})");
        write("scenes/Menu.json", R"({"entities": [{"name": "Title"}]})");
        write("scenes/Level 1.json", R"({"entities": [{"name": "Hero"}, {"template": "A"}, {"template": "B"}]})");
        write("scenes/Broken.json", R"({"entities": [{"name": 5}]})");
        write("templates/A.json", R"({"name": "A", "children": [{"template": "C"}]})");
        write("templates/B.json", R"({"name": "B"})");
        write("templates/C.json", R"({"name": "C"})");
        rt::Assets::setRoot(dir.path().string());
        rt::Template::clearCache();
        // The world takes ownership of the manager; the plain pointer kept here is valid as long
        // as the world is.
        scenes = &world.addSystem(std::make_unique<rt::SceneManager>());
        std::string error;
        ASSERT_TRUE(scenes->loadList(&error)) << error;
    }
    void write(const std::string& rel, const std::string& text) { dir.write(rel, text); }
    // Declared before the world, so the folder object is destroyed after it.
    TempFolder dir;
    rt::World world;
    rt::SceneManager* scenes = nullptr;
};

TEST_F(SceneManagerTest, LoadsByNameOrIndexAtTheEndOfTheFrameKeepingPersistentEntities) {
    // An empty string means success; otherwise the returned text describes the error.
    ASSERT_EQ(scenes->loadSceneNow(world, "Menu"), "");
    EXPECT_EQ(scenes->activeSceneName(), "Menu");
    EXPECT_EQ(scenes->activeSceneIndex(), 0);
    auto& manager = world.create("Manager");
    world.dontDestroyOnLoad(manager);

    // True means the request was accepted; the switch itself happens during the next step.
    ASSERT_TRUE(scenes->loadScene(1));
    EXPECT_NE(world.findByName("Title"), nullptr);  // not before the frame ends
    world.step(1 / 60.f);
    EXPECT_EQ(world.findByName("Title"), nullptr);
    EXPECT_NE(world.findByName("Hero"), nullptr);
    EXPECT_NE(world.findByName("Manager"), nullptr);
    EXPECT_EQ(scenes->activeSceneName(), "Level 1");
    EXPECT_EQ(scenes->activeSceneIndex(), 1);
    EXPECT_FALSE(scenes->loadScene("Nowhere"));
    // Index 7 lies outside the four listed scenes and is refused, like an unknown name.
    EXPECT_FALSE(scenes->loadScene(7));
}

TEST_F(SceneManagerTest, AsyncLoadReportsRisingProgressThenSwitches) {
    auto load = scenes->loadSceneAsync("Level 1");
    std::vector<float> progress;
    // The limit of ten frames keeps a load that never finishes from hanging the test.
    for (int i = 0; i < 10 && !load->isDone; ++i) {
        world.step(1 / 60.f);
        progress.push_back(load->progress);
    }
    ASSERT_TRUE(load->isDone);
    // Each step does one piece of work, so three template reads and the switch make four progress
    // values.
    EXPECT_EQ(load->error, "");
    // A, B and then C (found inside A): three reads, then the switch.
    EXPECT_EQ(progress.size(), 4u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_NE(world.findByName("C"), nullptr);
}

TEST_F(SceneManagerTest, BrokenOrUnknownScenesAreErrorsNamingTheFile) {
    EXPECT_NE(scenes->loadSceneNow(world, "Broken").find("Broken.json: entities[0]: name: expected a string"), std::string::npos);
    EXPECT_NE(scenes->loadSceneNow(world, "Other").find("no scene \"Other\""), std::string::npos);
    auto load = scenes->loadSceneAsync("Other");
    // An unknown name fails at the call, so the load is done before any step has run.
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(load->error.empty());
}

// A scene whose behaviours cannot make what they make as it is created (a level's map naming a
// missing template) fails as a whole: it never runs without that content.
TEST_F(SceneManagerTest, ASceneWhoseContentFailsToBuildFailsAndLeavesNothingOfIt) {
    // The index is 1 because "Gone" is the second child of the map, after "B".
    const std::string expected = "Map.json: children[1].template: no template \"Gone\"";
    std::vector<std::string> failed;
    scenes->setOnFailed([&](const std::string& scene, const std::string& error) { failed.push_back(scene + ": " + error); });
    rt::LogCapture log;

    // Loaded now: the caller gets the error to report; nothing else says it.
    EXPECT_NE(scenes->loadSceneNow(world, "Mapped").find(expected), std::string::npos);
    EXPECT_EQ(world.findByName("Manager"), nullptr);
    // "B" was a valid child of the map, yet it must not stay behind when its sibling fails.
    EXPECT_EQ(world.findByName("B"), nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(failed.empty());

    // Switched to in play: logged once, the program told, only what survives scene loads is left.
    ASSERT_EQ(scenes->loadSceneNow(world, "Menu"), "");
    // Marked persistent so it outlasts the switch, while "Title" belongs to the menu scene and
    // goes with it.
    world.dontDestroyOnLoad(world.create("Survivor"));
    auto load = scenes->loadSceneAsync("Mapped");
    for (int i = 0; i < 10 && !load->isDone; ++i) world.step(1 / 60.f);
    ASSERT_TRUE(load->isDone);
    EXPECT_NE(load->error.find(expected), std::string::npos);
    // Asserted because the next line reads the first element. The count is still one in total, as
    // the direct load above did not call the handler.
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed[0].find("Mapped: "), std::string::npos);
    EXPECT_EQ(log.lines().size(), 1u);
    // The old scene is not brought back after the failure: its content was already cleared for the
    // switch.
    EXPECT_EQ(world.findByName("Title"), nullptr);
    EXPECT_EQ(world.findByName("Manager"), nullptr);
    EXPECT_NE(world.findByName("Survivor"), nullptr);
}

}  // namespace
