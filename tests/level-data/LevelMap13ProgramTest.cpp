// Level 13 as the program plays it: the keyboard script in level13-finish.input works the
// mechanisms to the flag (a crate shot onto a plate, a cart started at its switch, a pulley, the
// arena whose key opens the locked gate, a pendulum shot aside, a climbing cart, a step spinner)
// and takes the secret plank's coins on the way.
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

// Each turns true at some point of the run.
const char* const kWorked[] = {"Plate/PressureSwitchEvent.state", "Arena/GroupEnemySystem.isFinishUse",
                               "Gate/TheGate.isOpening", "Pendulum/SmartRotationObject.isWorking",
                               "Plank 1/Bridge.isWorking"};
// Met on the way and beaten: gone (or dying) by the flag.
const char* const kBeaten[] = {"Bat/SimpleFlyingEnemy.currentHealth", "Lava Bat/SimpleFlyingEnemy.currentHealth",
                               "Climb Bat/SimpleFlyingEnemy.currentHealth", "Barrel/SmartDamageObject.health"};

class LevelMap13Program : public ProgramRunTest {};

TEST_F(LevelMap13Program, TheKeyboardScriptWorksTheMechanismsToTheFlag) {
    std::string watch = "Cart Switch/PlatformControllerSwitcher.isStop";
    for (const char* w : kWorked) watch += std::string(",") + w;
    for (const char* w : kBeaten) watch += std::string(",") + w;
    const std::string script = readFile(std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level13-finish.input");
    const std::vector<Json> rows = run("--scene \"Level 13\" --frames 6000 --watch \"" + watch + "\"", script, "flag");
    ASSERT_FALSE(rows.empty());
    const Json* finish = firstRow(rows, "Level 13", "Finish");
    ASSERT_NE(finish, nullptr) << "stopped at x " << rows.back()["player"]["x"] << " in state " << rows.back()["state"];
    EXPECT_GT((*finish)["player"]["x"], 180);
    EXPECT_EQ((*finish)["player"]["y"], 9) << "the flag stands on the high ground";
    EXPECT_GE((*finish)["frame"], 3600) << "a level of a minute at least";

    const Json* pastBars = nullptr;
    for (const Json& r : rows) {
        ASSERT_NE(r["state"], "Waiting") << "the character died at frame " << r["frame"];
        if (!pastBars && r["player"].is_object() && r["player"]["x"] > 28) pastBars = &r;
    }
    ASSERT_NE(pastBars, nullptr);
    EXPECT_EQ((*pastBars)["coins"].get<int>() - rows.front()["coins"].get<int>(), 4 + 6) << "the road's four and the plank's six";

    for (const char* w : kWorked) {
        bool worked = false;
        for (const Json& r : rows) worked = worked || r["watch"][w] == true;
        EXPECT_TRUE(worked) << w;
    }
    EXPECT_EQ((*finish)["watch"]["Cart Switch/PlatformControllerSwitcher.isStop"], false) << "the first cart was started";
    const Json& first = rows.front()["watch"];
    const Json& last = (*finish)["watch"];
    for (const char* e : kBeaten) {
        ASSERT_FALSE(first[e].is_null()) << e << " is on the map";
        EXPECT_TRUE(last[e].is_null() || last[e] <= 0) << e << " was beaten on the way, but ends at " << last[e];
    }
}

}  // namespace
