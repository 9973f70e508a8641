// Level 9 as the program plays it: the keyboard script in level9-finish.input crosses ground that
// gives way (planks, spiked blocks, crumbling ledges, phantom platforms, a crate to climb and one
// to hold a plate down, and on the far shore a grunt to stomp, a mine's ditch and a saw) to the flag
// unhurt, in over a minute; a walk to the right without a jump ends in the water.
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

// What the run must have set off on its way: one of each kind, and the plate the last crate holds down.
const char* const kGivenWay[] = {"Pit Plank 1/Bridge.isWorking", "Spiked Block 1/StandFallingSpikedObject.isWorked",
                                 "Ledge 1/DestroyPlatform.isWorking", "Last Ledge 5/DestroyPlatform.isWorking",
                                 "Gate Plate/PressureSwitchEvent.state", "Shore Ledge 4/DestroyPlatform.isWorking"};
constexpr int kPlayBegins = 120, kOneMinute = 60 * 60;  // frames

class LevelMap9Program : public ProgramRunTest {};

TEST_F(LevelMap9Program, TheKeyboardScriptCrossesTheGroundThatGivesWayToTheFlag) {
    std::string watch;
    for (const char* w : kGivenWay) watch += std::string(watch.empty() ? "" : ",") + w;
    const std::string script = readFile(std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level9-finish.input");
    const std::vector<Json> rows = run("--scene \"Level 9\" --frames 4800 --watch \"" + watch + ",Shore Grunt/SmartEnemyGrounded.currentHealth\"", script, "flag");
    ASSERT_FALSE(rows.empty());
    const Json* finish = firstRow(rows, "Level 9", "Finish");
    ASSERT_NE(finish, nullptr) << "stopped at x " << rows.back()["player"]["x"] << " in state " << rows.back()["state"];
    EXPECT_GT((*finish)["player"]["x"], 185) << "the flag stands at the end of the far shore";
    EXPECT_GT((*finish)["frame"], kPlayBegins + kOneMinute) << "a skilled player's run lasts a minute at least";
    EXPECT_TRUE((*finish)["watch"]["Shore Grunt/SmartEnemyGrounded.currentHealth"].is_null()) << "the grunt was stomped";
    for (const char* w : kGivenWay) {
        bool gaveWay = false;
        for (const Json& r : rows) gaveWay = gaveWay || r["watch"][w] == true;
        EXPECT_TRUE(gaveWay) << w;
    }
    for (const Json& r : rows) {
        ASSERT_NE(r["state"], "Waiting") << "the character died at frame " << r["frame"];
        if (r["player"].is_object()) {
            ASSERT_EQ(r["player"]["health"], 100) << "hurt at frame " << r["frame"];
        }
    }
}

TEST_F(LevelMap9Program, AWalkToTheRightWithoutAJumpEndsInTheWater) {
    const std::vector<Json> rows = run("--scene \"Level 9\" --frames 3300", "130 Right down\n", "walk");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(firstRow(rows, "Level 9", "Finish"), nullptr);
    const Json* death = firstRow(rows, "Level 9", "Waiting");
    ASSERT_NE(death, nullptr);
    EXPECT_LT((*death)["player"]["x"], 50) << "the crumbling ledges' gaps take it";
}

}  // namespace
