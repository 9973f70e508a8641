// Level 7 as the program plays it: the keyboard script in level7-finish.input wades, crosses the
// lake, shoots its way through the birds, brings the helicopter down, jumps the fire pit and
// climbs away from the cart to the flag.
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

class LevelMap7Program : public ProgramRunTest {};

TEST_F(LevelMap7Program, TheKeyboardScriptReachesTheFlagPastTheHelicopter) {
    const std::string heli = "Helicopter/HelicopterController.health";
    const std::string script = readFile(std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level7-finish.input");
    const std::vector<Json> rows = run("--scene \"Level 7\" --frames 4000 --watch \"" + heli + "\"", script, "flag");
    ASSERT_FALSE(rows.empty());
    const Json* finish = firstRow(rows, "Level 7", "Finish");
    ASSERT_NE(finish, nullptr) << "stopped at x " << rows.back()["player"]["x"] << " in state " << rows.back()["state"];
    EXPECT_GT((*finish)["player"]["health"], 0);
    bool metTheHelicopter = false;
    int heldFrames = 0, longestHold = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& r = rows[i];
        ASSERT_NE(r["state"], "Waiting") << "the character died at frame " << r["frame"];
        metTheHelicopter |= r["watch"][heli].is_number();
        // The camera held while the character moves under the helicopter.
        const bool held = i > 0 && r["state"] == "Playing" && r["camera"]["x"] == rows[i - 1]["camera"]["x"] &&
                          r["player"]["x"] != rows[i - 1]["player"]["x"] && r["player"]["x"].get<float>() > 64;
        heldFrames = held ? heldFrames + 1 : 0;
        longestHold = std::max(longestHold, heldFrames);
    }
    EXPECT_TRUE(metTheHelicopter);
    EXPECT_TRUE((*finish)["watch"][heli].is_null()) << "it was brought down";
    EXPECT_GT(longestHold, 30) << "it held the camera while it flew";
    EXPECT_GT((*finish)["camera"]["x"].get<float>(), 90) << "and the camera followed again";
}

}  // namespace
