// The shipped main menu as data: what its buttons call exists, and every level of the scene list
// has its button on the map and its map.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "menus/mainmenu/MainMenuHomeScene.h"
#include "menus/mainmenu/MainMenu_Level.h"
#include "runtime/core/TypeInfo.h"
#include "runtime/core/World.h"
#include "runtime/data/SceneManager.h"
#include "runtime/data/Template.h"
#include "runtime/store/PrefsStore.h"
#include "runtime/ui/Button.h"
#include "tests/level-data/GameData.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class MainMenuLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loadGameData(); }

    void SetUp() override {
        rt::PrefsStore::close();
        scenes = &world.addSystem(std::make_unique<rt::SceneManager>());
        std::string error;
        ASSERT_TRUE(scenes->loadList(&error)) << error;
        ASSERT_EQ(scenes->loadSceneNow(world, "MainMenu"), "");
    }
    void TearDown() override { rt::PrefsStore::close(); }

    static bool hasOperation(const rt::Entity& e, const std::string& name) {
        for (const auto& b : e.behaviours())
            if (b->type() && b->type()->operation(name)) return true;
        return false;
    }

    rt::World world;
    rt::SceneManager* scenes = nullptr;
};

// A misspelt target or operation would only warn when a player presses the button.
TEST_F(MainMenuLayout, EveryButtonCallsAnOperationItsTargetHas) {
    int buttons = 0;
    world.forEachEntity([&](rt::Entity& e) {
        const auto* button = e.get<rt::Button>();
        if (!button) return;
        ++buttons;
        EXPECT_FALSE(button->onClick.empty()) << e.name() << " does nothing";
        for (const rt::UiAction& action : button->onClick) {
            const rt::Entity* target = action.target.get();
            ASSERT_NE(target, nullptr) << e.name() << ": no target for " << action.operation;
            EXPECT_TRUE(hasOperation(*target, action.operation)) << e.name() << ": " << target->name() << " has no " << action.operation;
        }
    });
    EXPECT_GT(buttons, 0);
}

// The level complete panel counts the map's buttons to know the last level, and each level scene
// loads "Level Map n": a level added to the list needs both. The map and the grid have a place for
// each of the three worlds' fifteen levels and show those whose scene the list has.
TEST_F(MainMenuLayout, EveryLevelOfTheSceneListHasAButtonAndAMarkedMap) {
    std::vector<int> levels;
    for (int i = 0; i < scenes->sceneCount(); ++i)
        if (scenes->nameAt(i).starts_with("Level ")) levels.push_back(std::stoi(scenes->nameAt(i).substr(6)));
    std::sort(levels.begin(), levels.end());

    ASSERT_NE(MainMenuHomeScene::Instance, nullptr);
    world.step(kFrame);
    for (const bool grid : {false, true}) {
        SCOPED_TRACE(grid ? "the paged grid" : "the level map");
        MainMenuHomeScene::Instance->OpenWorldChoose();
        MainMenuHomeScene::Instance->OpenLevelPages(grid);
        world.step(kFrame);
        std::vector<MainMenu_Level*> placed, shown;
        world.findObjectsOfType(placed, true);
        world.findObjectsOfType(shown);
        std::vector<int> places, numbers;
        for (const MainMenu_Level* b : placed)
            if (b->entity().parent()->activeInHierarchy()) places.push_back(b->levelNumber);
        for (const MainMenu_Level* b : shown) numbers.push_back(b->levelNumber);
        std::sort(places.begin(), places.end());
        std::sort(numbers.begin(), numbers.end());
        std::vector<int> fifteen(15);
        std::iota(fifteen.begin(), fifteen.end(), 1);
        EXPECT_EQ(places, fifteen);
        EXPECT_EQ(numbers, levels);
        MainMenuHomeScene::Instance->OpenLevelPages(false);
        MainMenuHomeScene::Instance->OpenStartMenu();
    }

    for (int level : levels) {
        std::string error;
        const rt::Template* map = rt::Template::find("LevelMap/Final Level/Level Map " + std::to_string(level), &error);
        ASSERT_NE(map, nullptr) << error;
        // Map properties set the root's fields, adding the behaviour they name.
        const rt::Json set = map->root().value("set", rt::Json::object());
        EXPECT_TRUE(set.contains("LevelMapType.playerNoLimitLife")) << "Level Map " << level << " does not say whether lives are unlimited";
    }
}

}  // namespace
