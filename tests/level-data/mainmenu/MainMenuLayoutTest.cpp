// The shipped main menu as data: what its buttons call exists, and every level of the scene list
// has its button on the map and its map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menus/mainmenu/MainMenu_Level.h"
#include "runtime/core/TypeInfo.h"
#include "runtime/core/World.h"
#include "runtime/data/SceneManager.h"
#include "runtime/data/Template.h"
#include "runtime/store/PrefsStore.h"
#include "runtime/ui/Button.h"
#include "tests/level-data/GameData.h"

namespace {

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
// loads "Level Map n": a level added to the list needs both.
TEST_F(MainMenuLayout, EveryLevelOfTheSceneListHasAButtonAndAMarkedMap) {
    std::vector<MainMenu_Level*> buttons;
    world.findObjectsOfType(buttons, true);
    std::vector<int> numbers;
    for (const MainMenu_Level* b : buttons) numbers.push_back(b->levelNumber);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());  // on the map and on the paged grid

    std::vector<int> levels;
    for (int i = 0; i < scenes->sceneCount(); ++i)
        if (scenes->nameAt(i).starts_with("Level ")) levels.push_back(std::stoi(scenes->nameAt(i).substr(6)));
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(numbers, levels);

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
