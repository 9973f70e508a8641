// Level 14 as the program plays it: the keyboard script in level14-finish.input fights its way
// through everything the game has met so far, mixed, to the end of the level, taking no more than a
// heart can mend on the way, and without dying.
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

// One of each kind is met and beaten on the way; null once the enemy is gone.
const char* const kBeaten[] = {"Spider/EnemySpider.isDead",          "Canyon Bird 1/BirdAI.isDead",
                               "Canyon Bird 2/BirdAI.isDead",        "Pit Plant/MonsterUpDown.deadSound",
                               "Hider/EnemyHideAndShow.isDead",      "Jumper/EnemyJumping.isDead",
                               "Turret/Turret.health",               "Last Snail/MonsterSnail.isDead",
                               "Last Blob/MonsterSimpleAI.isDead"};
// And the ground on the way gives way under the character.
const char* const kGivenWay[] = {"Fire Ledge 1/DestroyPlatform.isWorking", "Fire Ledge 4/DestroyPlatform.isWorking",
                                 "Ledge Block/StandFallingSpikedObject.isWorked",
                                 "Water Plank 6/Bridge.isWorking"};

std::string watchList() {
    std::string watch;
    for (const char* w : kBeaten) watch += std::string(watch.empty() ? "" : ",") + w;
    for (const char* w : kGivenWay) watch += std::string(",") + w;
    return watch;
}

class LevelMap14Program : public ProgramRunTest {};

TEST_F(LevelMap14Program, TheKeyboardScriptFightsThroughEverythingToTheEnd) {
    const std::string script = readFile(std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level14-finish.input");
    const std::vector<Json> rows = run("--scene \"Level 14\" --frames 6200 --watch \"" + watchList() + "\"", script, "end");
    ASSERT_FALSE(rows.empty());
    const Json* finish = firstRow(rows, "Level 14", "Finish");
    ASSERT_NE(finish, nullptr) << "stopped at x " << rows.back()["player"]["x"] << " in state " << rows.back()["state"];
    EXPECT_GT((*finish)["player"]["x"], 195) << "the end lies past the last stretch";
    EXPECT_GT((*finish)["frame"], 120 + 60 * 60) << "a skilled player takes more than a minute";
    for (const Json& r : rows) ASSERT_NE(r["state"], "Waiting") << "the character died at frame " << r["frame"];

    const Json& first = rows.front()["watch"];
    const Json& last = (*finish)["watch"];
    for (const char* e : kBeaten) {
        ASSERT_FALSE(first[e].is_null()) << e << " is on the map";
        const bool beaten = last[e].is_null() || last[e] == 0 || last[e] == true;
        EXPECT_TRUE(beaten) << e << " was beaten on the way, but ends at " << last[e];
    }
    for (const char* w : kGivenWay) {
        bool gaveWay = false;
        for (const Json& r : rows) gaveWay = gaveWay || r["watch"][w] == true;
        EXPECT_TRUE(gaveWay) << w;
    }
}

}  // namespace
