// Level 2 as the program plays it: the keyboard script in level2-finish.input fights its way through
// the shooters, the thrower, the bomber and the caller to the finish flag, hurt but alive.
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

// Runs the whole program on scripted keys, then judges the rows it recorded. These names are used
// twice, joined into the watch list before the run and as keys into the first and finish rows
// after it, so both places must build the same string.
const char* const kEnemies[] = {"Shooter 1", "Shooter 2", "Thrower", "Bomber", "Caller"};

class LevelMap2Program : public ProgramRunTest {};

TEST_F(LevelMap2Program, TheKeyboardScriptFightsThroughToTheFlag) {
    std::string watch;
    for (const char* e : kEnemies) watch += std::string(watch.empty() ? "" : ",") + e + "/SmartEnemyGrounded.currentHealth";
    const std::string script = readFile(std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level2-finish.input");
    const std::vector<Json> rows = run("--scene \"Level 2\" --frames 3300 --watch \"" + watch + "\"", script, "flag");
    ASSERT_FALSE(rows.empty());
    const Json* finish = firstRow(rows, "Level 2", "Finish");
    ASSERT_NE(finish, nullptr) << "stopped at x " << rows.back()["player"]["x"] << " in state " << rows.back()["state"];
    EXPECT_GT((*finish)["player"]["health"], 0) << "reached the flag with health left";
    // Starting at full 100 means that a run whose rows hold no player object fails the check below
    // 60 instead of passing it.
    int lowest = 100;
    for (const Json& r : rows) {
        ASSERT_NE(r["state"], "Waiting") << "the character died at frame " << r["frame"];
        if (r["player"].is_object()) lowest = std::min(lowest, r["player"]["health"].get<int>());
    }
    EXPECT_LT(lowest, 60) << "the fight is a fight";
    const Json& first = rows.front()["watch"];
    for (const char* e : kEnemies) {
        const std::string key = std::string(e) + "/SmartEnemyGrounded.currentHealth";
        EXPECT_GT(first[key], 0) << e << " is on the map";
        // Null means the enemy is gone by the finish; the check above that it began with health
        // rules out one that was never there.
        EXPECT_TRUE((*finish)["watch"][key].is_null()) << e << " was met and beaten on the way";
    }
}

}  // namespace
