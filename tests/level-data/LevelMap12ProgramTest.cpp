// Level 12 as the program plays it: the keyboard script in level12-finish.input wakes the giant on
// its ledge and shoots it down (it drops its items and goes, the level plays on), crosses the flame
// jets' chasms, and in the arena shoots the lava drake until its fall completes the level.
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

const char* const kGiant = "Giant/BOSS_2.currentHealth";
const char* const kDrake = "Drake/BOSS_3.currentHealth";

class LevelMap12Program : public ProgramRunTest {};

TEST_F(LevelMap12Program, TheKeyboardScriptBeatsTheGiantThenTheDrakeWhoseFallEndsTheLevel) {
    const std::string script = readFile(std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level12-finish.input");
    const std::vector<Json> rows =
        run("--scene \"Level 12\" --frames 9000 --watch \"" + std::string(kGiant) + "," + kDrake + "\"", script, "fight");
    ASSERT_FALSE(rows.empty());
    const Json* finish = firstRow(rows, "Level 12", "Finish");
    ASSERT_NE(finish, nullptr) << "stopped at x " << rows.back()["player"]["x"] << " in state " << rows.back()["state"];
    EXPECT_GT((*finish)["player"]["x"], 96) << "inside the arena";
    EXPECT_GE((*finish)["frame"], 3600) << "a minute of play at least";
    bool giantGoneInPlay = false;
    for (const Json& r : rows) {
        ASSERT_NE(r["state"], "Waiting") << "the character died at frame " << r["frame"];
        if (&r == finish) break;
        giantGoneInPlay = giantGoneInPlay || (r["watch"][kGiant].is_null() && r["state"] == "Playing");
        EXPECT_FALSE(r["watch"][kDrake].is_null()) << "the drake stays until the level ends, frame " << r["frame"];
    }
    EXPECT_TRUE(giantGoneInPlay) << "the giant, a strong enemy here, goes and the level plays on";
    EXPECT_LE((*finish)["watch"][kDrake], 0);
}

}  // namespace
