// The game as a player meets it: the real program, headless, from the main menu through the level
// map into the levels, with scripted pointer and keyboard input, read back from its trace.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/store/PrefsStore.h"
#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

// Where the menu layout puts the buttons, in 1280x720 UI units from the top-left.
constexpr UiPoint kPlay{640, 367};
constexpr UiPoint kSettings{640, 474};
constexpr UiPoint kMapBack{72, 68};
constexpr UiPoint kWorld1{520, 80};
constexpr UiPoint kSettingsBack{640, 510};
constexpr UiPoint kHelp{72, 68};
constexpr UiPoint kLevel1{336, 448};
constexpr UiPoint kTutorialOk{640, 546};  // a new game's first level opens on the tutorial
constexpr UiPoint kLevel2{544, 560};
constexpr UiPoint kNextLevel{640, 350};  // on the level-complete panel

const std::string kLevel1Script = std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level1-finish.input";
const std::string kLevel6Script = std::string(MAINMENU_DATA_DIR) + "/level6-finish.input";

class MainMenuScenario : public ProgramRunTest {
protected:
    void SetUp() override { returningPlayer(saves()); }
};

// Fresh progress: the locked second level refuses the click, the first one loads and is played to
// the flag, "next level" opens the second. A second start of the game, on the same saves, finds
// the second level open and the coins kept.
TEST_F(MainMenuScenario, ALevelPickedOnTheMapIsPlayedToTheFlagAndTheNextLevelStaysOpen) {
    const std::string pick = click(10, kPlay) + click(40, kLevel2) + click(50, kLevel1);
    // Where the level begins depends on the load: measured, then the level's script follows it.
    const std::vector<Json> probe = run("--scene MainMenu --frames 150", pick, "probe");
    const Json* levelStart = firstRow(probe, "Level 1");
    ASSERT_NE(levelStart, nullptr) << "level 1 never loaded from the map";
    const long long start = (*levelStart)["frame"];

    const std::vector<Json> play = run("--scene MainMenu --frames " + std::to_string(start + 2600),
                                       pick + shifted(kLevel1Script, start) + click(start + 2400, kNextLevel), "play");
    ASSERT_FALSE(play.empty());
    for (const Json& r : play) {
        ASSERT_NE(r["scene"], "Level 2") << "the locked level loaded at frame " << r["frame"];
        if (r["scene"] == "Level 1") break;
    }
    const Json* finish = firstRow(play, "Level 1", "Finish");
    ASSERT_NE(finish, nullptr) << "the run never reached the flag";
    for (const Json& r : play) {
        EXPECT_NE(r["state"], "Waiting") << "the character died at frame " << r["frame"];
        EXPECT_NE(r["state"], "Dead") << "game over at frame " << r["frame"];
    }
    const Json& last = play.back();
    EXPECT_EQ(last["scene"], "Level 2");
    EXPECT_EQ(last["levelHighest"], 2);
    // The coins along the way were picked up; the next start of the game finds the purse as it was left.
    EXPECT_GT((*finish)["coins"].get<int>(), (*levelStart)["coins"].get<int>());
    const int coinsKept = last["coins"];

    // The map opens scrolled to the highest open level; the first world's card scrolls it back.
    const std::vector<Json> again = run("--scene MainMenu --frames 150", click(10, kPlay) + click(40, kWorld1) + click(50, kLevel2), "again");
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front()["scene"], "MainMenu");
    EXPECT_EQ(again.front()["coins"], coinsKept);
    EXPECT_EQ(again.front()["levelHighest"], 2);
    EXPECT_NE(firstRow(again, "Level 2"), nullptr) << "the second level did not open from the map";
}

// Keys, pads and remotes: each panel selects its first button as it opens, so enter on PLAY opens
// the map with the first level selected; the pad's back returns to the start menu, PLAY again, and
// enter on the level.
TEST_F(MainMenuScenario, EnterAndBackAloneWorkTheMenuIntoTheFirstLevel) {
    const std::vector<Json> rows = run("--scene MainMenu --frames 140",
                                       "20 Return down\n22 Return up\n40 pad:b down\n42 pad:b up\n"
                                       "60 Return down\n62 Return up\n80 Keypad Enter down\n82 Keypad Enter up\n",
                                       "remote");
    const Json* level = firstRow(rows, "Level 1");
    ASSERT_NE(level, nullptr) << "the first level did not open";
    EXPECT_GT((*level)["frame"].get<int>(), 80) << "the back press did not leave the map";
}

// Keys alone: PLAY opens the map on the highest open level, in view and selected, so Return starts
// the level the map shows (before, the selection stayed on the first level, scrolled away).
TEST_F(MainMenuScenario, ReturnOnTheMapStartsTheLevelTheMapShows) {
    for (const int highest : {2, 6}) {
        SCOPED_TRACE("LevelHighest " + std::to_string(highest));
        rt::PrefsStore::open(saves()).setInt("LevelHighest", highest);
        rt::PrefsStore::close();
        const std::string name = "map-level-" + std::to_string(highest);
        const std::vector<Json> rows =
            run("--scene MainMenu --frames 160 --screenshot 88=" + screenshot("mainmenu", name).string(), key(10, "Return") + key(90, "Return"), name);
        const Json* level = firstRow(rows, "Level " + std::to_string(highest));
        ASSERT_NE(level, nullptr) << "Return on the map did not start level " << highest;
        for (const Json& r : rows) EXPECT_TRUE(r["scene"] == "MainMenu" || r["scene"] == (*level)["scene"]) << r["scene"];
        EXPECT_GT(coloursIn(screenshot("mainmenu", name)), 8u);
    }
}

// The level of the second world, played by its script from the start point to the flag.
TEST_F(MainMenuScenario, TheSecondWorldsFirstLevelPlaysToTheFlag) {
    std::ifstream in(kLevel6Script);
    std::stringstream script;
    script << in.rdbuf();
    const std::vector<Json> rows = run("--scene \"Level 6\" --frames 1700", script.str(), "level6");
    ASSERT_NE(firstRow(rows, "Level 6", "Finish"), nullptr) << "the run never reached the flag";
    for (const Json& r : rows) EXPECT_NE(r["state"], "Waiting") << "the character died at frame " << r["frame"];
    EXPECT_EQ(rows.back()["state"], "Finish");
    // Over the water and over the switch's pit the character rides a platform: standing on its deck
    // (level with the bank it left) every frame of the way.
    int riding = 0;
    for (const Json& r : rows) {
        const double x = r["player"]["x"], y = r["player"]["y"];
        const bool overWater = x > 28.4 && x < 33.6, overPit = x > 43.0 && x < 47.6;
        if (!overWater && !overPit) continue;
        ++riding;
        EXPECT_TRUE(r["player"]["grounded"]) << "frame " << r["frame"];
        EXPECT_NEAR(y, overWater ? 6.0 : 5.0, 1e-3) << "frame " << r["frame"];
    }
    EXPECT_GT(riding, 200);
}

// Pictures of every screen, kept in the build folder for a person to look at:
// build/<dir>/screenshots/mainmenu/*.png. Each run checks it showed what the picture is named for.
TEST_F(MainMenuScenario, EveryScreenIsPictured) {
    const auto shot = [](int frame, const char* name) {
        return " --screenshot " + std::to_string(frame) + "=" + screenshot("mainmenu", name).string();
    };

    // The menus: start, level map, back, settings, back, help.
    run("--scene MainMenu --frames 140" + shot(5, "main-menu") + shot(40, "level-map") + shot(90, "settings") + shot(130, "help"),
        click(10, kPlay) + click(45, kMapBack) + click(60, kSettings) + click(95, kSettingsBack) + click(110, kHelp), "menus");
    // A level's HUD and its pause panel (Escape).
    const std::vector<Json> pause = run("--scene \"Level 1\" --frames 380" + shot(300, "hud") + shot(370, "pause"),
                                        "130 Right down\n350 Escape down\n352 Escape up\n", "pause");
    ASSERT_GE(pause.size(), 380u);
    EXPECT_EQ(pause[369]["time"], pause[355]["time"]) << "the pause did not stop the game";
    // Running into the first pit until the lives from the main menu are spent: the continue offer
    // opens, then the game-over panel.
    // A new game's first level opens on the tutorial as play begins: closed then, and off to the pit.
    const std::string pick = click(10, kPlay) + click(50, kLevel1);
    const std::vector<Json> probe = run("--scene MainMenu --frames 400", pick, "begins");
    const Json* begins = firstRow(probe, "Level 1", "Playing");
    ASSERT_NE(begins, nullptr) << "level 1 never began";
    const long long play = (*begins)["frame"];
    fs::remove_all(saves());  // the probe saw the tutorial: a new game again
    returningPlayer(saves());
    const std::vector<Json> deaths = run("--scene MainMenu --frames 3200" + shot(56, "loading") + shot(2800, "continue-offer") +
                                             shot(3150, "game-over"),
                                         pick + click(play + 5, kTutorialOk) + std::to_string(play + 9) + " Right down\n", "deaths");
    ASSERT_GE(deaths.size(), 3150u);
    EXPECT_EQ(deaths[2799]["state"], "Waiting");
    EXPECT_EQ(deaths[2799]["lives"], 0);
    EXPECT_EQ(deaths[3149]["state"], "Dead");
    // The flag and the level-complete panel.
    const std::vector<Json> finish = run("--scene \"Level 1\" --frames 2600" + shot(2550, "level-complete"),
                                         shifted(kLevel1Script, 0), "finish");
    ASSERT_GE(finish.size(), 2550u);
    EXPECT_EQ(finish[2549]["state"], "Finish");

    EXPECT_EQ(deaths[55]["scene"], "MainMenu");
    for (const char* name : {"main-menu", "level-map", "settings", "help", "loading", "hud", "pause", "continue-offer", "game-over",
                             "level-complete"})
        EXPECT_GT(coloursIn(screenshot("mainmenu", name)), 8u) << name << ".png is missing or flat";
}

}  // namespace
