// Level 11 as the program plays it: the keyboard script in level11-finish.input crosses the lava
// pits, the fire and the ground that gives way to the flag, beating the shooters, grenade throwers
// and bombers on the way; and the cave under the start gives its coins and lets the character out.
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

// Met one at a time, then together: each is gone (or lying dead) when the flag is reached.
const char* const kBeaten[] = {"Shooter/SmartEnemyGrounded.currentHealth",   "Thrower/SmartEnemyGrounded.currentHealth",
                               "Bomber/SmartEnemyGrounded.currentHealth",    "Shooter 2/SmartEnemyGrounded.currentHealth",
                               "Thrower 2/SmartEnemyGrounded.currentHealth", "Bomber 2/SmartEnemyGrounded.currentHealth",
                               "Shooter 3/SmartEnemyGrounded.currentHealth"};
// What the run sets off over the lava.
const char* const kGivenWay[] = {"Plank 1/Bridge.isWorking", "Ledge 1/DestroyPlatform.isWorking",
                                 "Fire Ledge 1/DestroyPlatform.isWorking", "Last Ledge 3/DestroyPlatform.isWorking"};

std::string watchList() {
    std::string watch;
    for (const char* w : kBeaten) watch += std::string(watch.empty() ? "" : ",") + w;
    for (const char* w : kGivenWay) watch += std::string(",") + w;
    return watch;
}

class LevelMap11Program : public ProgramRunTest {};

TEST_F(LevelMap11Program, TheKeyboardScriptCrossesTheLavaAndTheFireToTheFlag) {
    const std::string script = readFile(std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level11-finish.input");
    const std::vector<Json> rows = run("--scene \"Level 11\" --frames 4700 --watch \"" + watchList() + "\"", script, "flag");
    ASSERT_FALSE(rows.empty());
    const Json* finish = firstRow(rows, "Level 11", "Finish");
    ASSERT_NE(finish, nullptr) << "stopped at x " << rows.back()["player"]["x"] << " in state " << rows.back()["state"];
    EXPECT_GT((*finish)["player"]["x"], 160);
    EXPECT_GE((*finish)["frame"], 3600) << "a level of a minute at least";
    for (const Json& r : rows) {
        ASSERT_NE(r["state"], "Waiting") << "the character died at frame " << r["frame"];
        if (!r["player"].is_object()) continue;
        const double x = r["player"]["x"];
        // Under the beam only taps pass: a hop would meet it.
        if (x > 75 && x < 87) {
            ASSERT_EQ(r["player"]["health"], 100) << "burnt under the laser at frame " << r["frame"];
        }
    }
    const Json& first = rows.front()["watch"];
    const Json& last = (*finish)["watch"];
    for (const char* e : kBeaten) {
        ASSERT_FALSE(first[e].is_null()) << e << " is on the map";
        EXPECT_TRUE(last[e].is_null() || last[e] == 0) << e << " was beaten on the way, but ends at " << last[e];
    }
    for (const char* w : kGivenWay) {
        bool gaveWay = false;
        for (const Json& r : rows) gaveWay = gaveWay || r["watch"][w] == true;
        EXPECT_TRUE(gaveWay) << w;
    }
}

// Stepping off the first pit's edge lands on the ledge inside it, not in the lava; the cave behind
// holds six coins, and a jump with the air jump gets the character out again.
TEST_F(LevelMap11Program, TheCaveUnderTheStartGivesItsCoinsAndLetsTheCharacterOut) {
    const std::string script =
        "130 Right down\n348 Right up\n380 Right down\n392 Right up\n"  // to the edge, and off it
        "440 Left down\n562 Left up\n580 Right down\n703 Right up\n"    // through the cave and back
        "714 Space down\n738 Space up\n726 Right down\n742 Space down\n752 Space up\n";  // out
    const std::vector<Json> rows = run("--scene \"Level 11\" --frames 860", script, "cave");
    ASSERT_FALSE(rows.empty());
    bool inCave = false;
    for (const Json& r : rows) {
        ASSERT_NE(r["state"], "Waiting") << "the character died at frame " << r["frame"];
        if (r["player"].is_object()) inCave = inCave || (r["player"]["y"] < 3.1 && r["player"]["x"] < 10);
    }
    EXPECT_TRUE(inCave) << "the character never walked the cave's floor";
    EXPECT_EQ(rows.back()["coins"].get<int>() - rows.front()["coins"].get<int>(), 4 + 6) << "the road's four and the cave's six";
    EXPECT_GT(rows.back()["player"]["x"], 16) << "out of the pit on its far side";
    EXPECT_EQ(rows.back()["player"]["y"], 6);
}

}  // namespace
