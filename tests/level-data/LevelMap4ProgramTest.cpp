// Level 4 as the program plays it: the keyboard script in level4-finish.input works the mechanisms
// (springs, plates and their gates, the teleport, the dark rooms, the key, pulleys, barrels, the
// pendulum, step spinners and the locked gate, then the workshop's gate, the barrel under the
// spinning bar and the laser a target turns aside) to the finish flag, unhurt, in over a minute.
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

constexpr int kPlayBegins = 120, kOneMinute = 60 * 60;  // frames

class LevelMap4Program : public ProgramRunTest {};

TEST_F(LevelMap4Program, TheKeyboardScriptWorksTheMechanismsToTheFlag) {
    const std::string script = readFile(std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level4-finish.input");
    const std::vector<Json> rows = run("--scene \"Level 4\" --frames 4800 --watch \"Locked Gate/TheGate.isLocked,"
                                       "Plate/PressureSwitchEvent.state,Barrel 3/SmartDamageObject.health\"",
                                       script, "flag");
    ASSERT_FALSE(rows.empty());
    const Json* finish = firstRow(rows, "Level 4", "Finish");
    ASSERT_NE(finish, nullptr) << "stopped at x " << rows.back()["player"]["x"] << " in state " << rows.back()["state"];
    EXPECT_EQ((*finish)["player"]["health"], 100) << "every hazard was passed, not walked through";
    EXPECT_GT((*finish)["frame"], kPlayBegins + kOneMinute) << "a skilled player's run lasts a minute at least";
    EXPECT_TRUE((*finish)["watch"]["Barrel 3/SmartDamageObject.health"].is_null()) << "the barrel under the spinner was shot away";
    EXPECT_FALSE((*finish)["watch"]["Locked Gate/TheGate.isLocked"]) << "the key from the dark room opened the gate";
    bool pressed = false, teleported = false;
    for (size_t i = 1; i < rows.size(); ++i) {
        ASSERT_NE(rows[i]["state"], "Waiting") << "the character died at frame " << rows[i]["frame"];
        pressed = pressed || rows[i]["watch"]["Plate/PressureSwitchEvent.state"] == true;
        const Json& p = rows[i]["player"];
        teleported = teleported || (p.is_object() && rows[i - 1]["player"].is_object() &&
                                    p["x"].get<double>() - rows[i - 1]["player"]["x"].get<double>() > 5);
    }
    EXPECT_TRUE(pressed) << "the plate was stepped on";
    EXPECT_TRUE(teleported) << "the wall was passed by the teleport";
}

TEST_F(LevelMap4Program, WalkingRightWithoutJumpingDoesNotFinish) {
    const std::vector<Json> rows = run("--scene \"Level 4\" --frames 4800", "130 Right down\n", "walk");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(firstRow(rows, "Level 4", "Finish"), nullptr);
}

}  // namespace
