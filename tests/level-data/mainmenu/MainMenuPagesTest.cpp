// The splash screen and the paged level grid of the shipped main menu: the grid as data (it swaps
// with the level map and shows the saved progress), and both played by the real program.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menus/mainmenu/MainMenuHomeScene.h"
#include "menus/mainmenu/MainMenu_Level.h"
#include "runtime/core/World.h"
#include "runtime/data/SceneManager.h"
#include "runtime/store/PrefsStore.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/RectTransform.h"
#include "session/GlobalValue.h"
#include "tests/level-data/GameData.h"
#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

constexpr float kFrame = 1.0f / 60.0f;

// Where the layout puts the buttons, in 1280x720 UI units from the top-left.
constexpr UiPoint kPlay{640, 367};
constexpr UiPoint kOpenGrid{180, 68};  // beside the back button on the level map
constexpr UiPoint kGridLevel1{240, 360};
constexpr UiPoint kGridLevel2{440, 360};
constexpr UiPoint kGridBack{72, 68};

// The shipped MainMenu scene loaded into a world of its own, on a fresh save.
class MainMenuPagesData : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loadGameData(); }
    void SetUp() override {
        rt::PrefsStore::close();
        GlobalValue::currentHighestLevelObj = {};
        auto* scenes = &world.addSystem(std::make_unique<rt::SceneManager>());
        std::string error;
        ASSERT_TRUE(scenes->loadList(&error)) << error;
        ASSERT_EQ(scenes->loadSceneNow(world, "MainMenu"), "");
        for (int i = 0; i < scenes->sceneCount(); ++i)
            if (scenes->nameAt(i).starts_with("Level ")) lastLevel = std::max(lastLevel, std::stoi(scenes->nameAt(i).substr(6)));
        world.step(kFrame);
        map = entity("/MainMenu/WorldsChoose");
        grid = entity("/MainMenu/LevelPages/Panel");
    }
    void TearDown() override { rt::PrefsStore::close(); }

    rt::Entity* entity(const std::string& path) const {
        const size_t slash = path.find('/', 1);
        rt::Entity* root = world.findByName(path.substr(1, slash - 1));
        rt::Entity* e = root ? root->findChild(path.substr(slash + 1)) : nullptr;
        EXPECT_NE(e, nullptr) << path;
        return e;
    }
    void press(const std::string& path) {
        rt::Entity* e = entity(path);
        ASSERT_NE(e, nullptr);
        const auto* button = e->get<rt::Button>();
        ASSERT_NE(button, nullptr) << path;
        rt::UiAction::runAll(button->onClick, "Button", *e);
        world.step(kFrame);
    }

    rt::World world;
    rt::Entity* map = nullptr;
    rt::Entity* grid = nullptr;
    int lastLevel = 0;  // the highest level of the scene list
};

// The grid and the map take each other's place, so the map's count of levels (which tells a level
// whether it is the last) only ever sees its own buttons.
TEST_F(MainMenuPagesData, TheGridSwapsWithTheMapAndTheMapStillCountsItsOwnLevels) {
    ASSERT_TRUE(map && grid);
    MainMenuHomeScene::Instance->OpenWorldChoose();
    world.step(kFrame);
    EXPECT_EQ(GlobalValue::totalLevel, lastLevel);

    press("/MainMenu/WorldsChoose/Levels");
    EXPECT_TRUE(grid->activeInHierarchy());
    EXPECT_FALSE(map->activeInHierarchy());

    press("/MainMenu/LevelPages/Panel/Back");
    EXPECT_FALSE(grid->activeInHierarchy());
    EXPECT_TRUE(map->activeInHierarchy());
    EXPECT_EQ(GlobalValue::totalLevel, lastLevel);
}

// A fresh save: the first level is the current one, the others are locked and cannot be pressed.
TEST_F(MainMenuPagesData, AFreshSaveOpensTheFirstLevelAndLocksTheRest) {
    ASSERT_TRUE(map && grid);
    MainMenuHomeScene::Instance->OpenWorldChoose();
    world.step(kFrame);
    press("/MainMenu/WorldsChoose/Levels");
    for (const int level : {1, 2, 5}) {
        rt::Entity* button = entity("/MainMenu/LevelPages/Panel/Pages/Page 1/Level " + std::to_string(level));
        ASSERT_NE(button, nullptr);
        const bool open = level == 1;
        EXPECT_EQ(button->get<MainMenu_Level>()->levelNumber, level);
        EXPECT_EQ(button->get<rt::Button>()->interactable, open) << "level " << level;
        EXPECT_EQ(button->findChild("Open")->activeSelf(), open) << "level " << level;
        EXPECT_EQ(button->findChild("Lock")->activeSelf(), !open) << "level " << level;
        EXPECT_EQ(button->findChild("Number")->activeSelf(), open) << "level " << level;
    }
}

// The grid shows only the slots that hold a level, and the badge over the current level stays
// clear of the title, whichever level is current.
TEST_F(MainMenuPagesData, TheGridShowsItsLevelsClearOfItsTitle) {
    for (const int highest : {1, 2, 5}) {
        SCOPED_TRACE("LevelHighest " + std::to_string(highest));
        GlobalValue::LevelHighest(highest);
        ASSERT_EQ(world.system<rt::SceneManager>()->loadSceneNow(world, "MainMenu"), "");
        world.step(kFrame);
        MainMenuHomeScene::Instance->OpenWorldChoose();
        MainMenuHomeScene::Instance->OpenLevelPages(true);
        world.step(kFrame);
        const std::string page = "/MainMenu/LevelPages/Panel/Pages/Page 1";
        const rt::Entity* slots = entity(page);
        const rt::Entity* badge = entity(page + "/Level " + std::to_string(highest) + "/Open");
        const rt::Entity* title = entity("/MainMenu/LevelPages/Panel/Window/Title");
        ASSERT_TRUE(slots && badge && title);
        for (const rt::Entity* slot : slots->children())
            EXPECT_NE(slot->get<MainMenu_Level>(), nullptr) << slot->name() << " holds no level";
        ASSERT_TRUE(badge->activeInHierarchy());
        const auto *badgeRect = badge->get<rt::RectTransform>(), *titleRect = title->get<rt::RectTransform>();
        ASSERT_TRUE(badgeRect && titleRect);
        EXPECT_LT(badgeRect->rect().max.y, titleRect->rect().min.y) << "the badge over level " << highest << " covers the title";
    }
}

// The real program, headless; pictures go to build/<dir>/screenshots/mainmenu/ for a person to see.
class MainMenuPagesProgram : public ProgramRunTest {
protected:
    void SetUp() override { returningPlayer(saves()); }
    // Every run watches the paged map, which is live only while the grid is shown.
    std::vector<Json> run(const std::string& args, const std::string& script, const std::string& name) {
        return ProgramRunTest::run(args + " --watch MapControllerUI.currentPos", script, name);
    }
    static std::string shot(int frame, const std::string& name) {
        return " --screenshot " + std::to_string(frame) + "=" + picture(name).string();
    }
    static fs::path picture(const std::string& name) { return screenshot("mainmenu", name); }
    static bool gridOpen(const Json& row) { return !row["watch"]["MapControllerUI.currentPos"].is_null(); }
};

// The splash waits its two seconds while its bar fills, then loads the main menu.
TEST_F(MainMenuPagesProgram, TheSplashEndsInTheMainMenu) {
    const std::vector<Json> rows = run("--scene Splash --frames 200" + shot(70, "splash"), "", "splash");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()["scene"], "Splash");
    const Json* menu = firstRow(rows, "MainMenu");
    ASSERT_NE(menu, nullptr) << "the splash never left";
    EXPECT_GE((*menu)["frame"].get<int>(), 120) << "the splash did not wait its delay";
    EXPECT_EQ(rows.back()["scene"], "MainMenu");
    EXPECT_GT(coloursIn(picture("splash")), 8u) << "splash.png is missing or flat";
}

// By pointer: PLAY, the grid button on the map, a locked level refuses, back to the map and in
// again, then the first level loads.
TEST_F(MainMenuPagesProgram, ThePointerOpensTheGridAndItsFirstLevelLoads) {
    const std::string script = click(10, kPlay) + click(30, kOpenGrid) + click(50, kGridLevel2) + click(70, kGridBack) +
                               click(90, kOpenGrid) + click(110, kGridLevel1);
    const std::vector<Json> rows = run("--scene MainMenu --frames 160", script, "pointer");
    ASSERT_GE(rows.size(), 110u);
    EXPECT_FALSE(gridOpen(rows[25])) << "the grid showed before its button was pressed";
    EXPECT_TRUE(gridOpen(rows[45])) << "the grid button did not open the grid";
    EXPECT_EQ(rows[45]["watch"]["MapControllerUI.currentPos"], 0);
    EXPECT_TRUE(gridOpen(rows[65])) << "the locked level closed the grid";
    EXPECT_FALSE(gridOpen(rows[85])) << "back did not leave the grid";
    EXPECT_TRUE(gridOpen(rows[105])) << "the grid did not open again";
    for (int i = 0; i < 110; ++i) EXPECT_EQ(rows[static_cast<size_t>(i)]["scene"], "MainMenu") << "frame " << i;
    EXPECT_NE(firstRow(rows, "Level 1"), nullptr) << "the grid's first level did not load";
    EXPECT_EQ(firstRow(rows, "Level 2"), nullptr);
}

// By keys, pad and remote: PLAY, up to the first world's card, left to the grid button, enter;
// the pad's back returns to the map with the grid button selected, enter opens the grid again, and
// enter there loads the selected first level.
TEST_F(MainMenuPagesProgram, KeysAloneOpenTheGridAndLoadItsFirstLevel) {
    const std::string script = key(10, "Return") + key(30, "Up") + key(40, "Left") + key(50, "Return") + key(70, "pad:b") +
                               key(110, "Return") + key(130, "Return");
    const std::vector<Json> rows = run("--scene MainMenu --frames 190" + shot(65, "grid"), script, "keys");
    ASSERT_GE(rows.size(), 130u);
    EXPECT_TRUE(gridOpen(rows[65])) << "the keys did not reach the grid";
    EXPECT_FALSE(gridOpen(rows[85])) << "the pad's back did not leave the grid";
    EXPECT_TRUE(gridOpen(rows[125])) << "the keys did not reach the grid again";
    const Json* level = firstRow(rows, "Level 1");
    ASSERT_NE(level, nullptr) << "enter on the grid did not load the first level";
    EXPECT_GT((*level)["frame"].get<int>(), 130);
    EXPECT_GT(coloursIn(picture("grid")), 8u) << "grid.png is missing or flat";
}

}  // namespace
