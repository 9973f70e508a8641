#include <gtest/gtest.h>

#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/data/SceneManager.h"
#include "tests/support/TempFolder.h"

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        write("scenes.json", R"({"scenes": ["Menu", "Level 1", "Broken"]})");
        write("scenes/Menu.json", R"({"entities": [{"name": "Title"}]})");
        write("scenes/Level 1.json", R"({"entities": [{"name": "Hero"}, {"template": "A"}, {"template": "B"}]})");
        write("scenes/Broken.json", R"({"entities": [{"name": 5}]})");
        write("templates/A.json", R"({"name": "A", "children": [{"template": "C"}]})");
        write("templates/B.json", R"({"name": "B"})");
        write("templates/C.json", R"({"name": "C"})");
        rt::Assets::setRoot(dir.path().string());
        rt::Template::clearCache();
        scenes = &world.addSystem(std::make_unique<rt::SceneManager>());
        std::string error;
        ASSERT_TRUE(scenes->loadList(&error)) << error;
    }
    void write(const std::string& rel, const std::string& text) { dir.write(rel, text); }
    TempFolder dir;
    rt::World world;
    rt::SceneManager* scenes = nullptr;
};

TEST_F(SceneManagerTest, LoadsByNameOrIndexAtTheEndOfTheFrameKeepingPersistentEntities) {
    ASSERT_EQ(scenes->loadSceneNow(world, "Menu"), "");
    EXPECT_EQ(scenes->activeSceneName(), "Menu");
    EXPECT_EQ(scenes->activeSceneIndex(), 0);
    auto& manager = world.create("Manager");
    world.dontDestroyOnLoad(manager);

    ASSERT_TRUE(scenes->loadScene(1));
    EXPECT_NE(world.findByName("Title"), nullptr);  // not before the frame ends
    world.step(1 / 60.f);
    EXPECT_EQ(world.findByName("Title"), nullptr);
    EXPECT_NE(world.findByName("Hero"), nullptr);
    EXPECT_NE(world.findByName("Manager"), nullptr);
    EXPECT_EQ(scenes->activeSceneName(), "Level 1");
    EXPECT_EQ(scenes->activeSceneIndex(), 1);
    EXPECT_FALSE(scenes->loadScene("Nowhere"));
    EXPECT_FALSE(scenes->loadScene(7));
}

TEST_F(SceneManagerTest, AsyncLoadReportsRisingProgressThenSwitches) {
    auto load = scenes->loadSceneAsync("Level 1");
    std::vector<float> progress;
    for (int i = 0; i < 10 && !load->isDone; ++i) {
        world.step(1 / 60.f);
        progress.push_back(load->progress);
    }
    ASSERT_TRUE(load->isDone);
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
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(load->error.empty());
}

}  // namespace
