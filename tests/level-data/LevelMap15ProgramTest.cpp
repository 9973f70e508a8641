// Level 15, the last level, as the program plays it: the keyboard script in level15-finish.input
// climbs the fire mountain (a cart over lava past a fire ball, a shooter's shelf, crumbling ledges,
// a walker, the secret cave, a bat), shuts the arena's gate behind it, meets the flying bomber and
// beats it unhurt by standing in the gap each pass leaves and shooting up; beating it completes the level.
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

constexpr long kFightBegins = 2800;  // the script's frame after the meeting, before the bomber's first turn
constexpr const char* kWatch = "Arena Gate/CloseGateBoss.active,Boss/BOSS_FLYING_BOMBER.currentHealth,"
                               "Boss/BOSS_FLYING_BOMBER.isThrowing,Boss/BOSS_FLYING_BOMBER.isPlaying";

class LevelMap15Program : public ProgramRunTest {};

TEST_F(LevelMap15Program, TheKeyboardScriptClimbsToTheArenaAndBeatsTheBomber) {
    const std::string script = readFile(std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level15-finish.input");
    const std::vector<Json> rows = run("--scene \"Level 15\" --frames 8000 --watch \"" + std::string(kWatch) + "\"", script, "boss");
    ASSERT_FALSE(rows.empty());
    bool gateShut = false, bombing = false;
    int lowest = -1;
    int healthAtTheGate = -1;
    for (const Json& r : rows) {
        ASSERT_NE(r["state"], "Waiting") << "the character died at frame " << r["frame"];
        const Json& w = r["watch"];
        if (!gateShut && w["Arena Gate/CloseGateBoss.active"] == true) healthAtTheGate = r["player"]["health"];
        gateShut = gateShut || w["Arena Gate/CloseGateBoss.active"] == true;
        if (gateShut && r["player"].is_object()) {
            ASSERT_EQ(r["player"]["health"], healthAtTheGate) << "a bomb hit the character at frame " << r["frame"];
        }
        bombing = bombing || w["Boss/BOSS_FLYING_BOMBER.isThrowing"] == true;
        if (w["Boss/BOSS_FLYING_BOMBER.currentHealth"].is_number()) lowest = w["Boss/BOSS_FLYING_BOMBER.currentHealth"];
    }
    EXPECT_TRUE(gateShut);
    EXPECT_TRUE(bombing);
    EXPECT_LE(lowest, 0) << "the bomber was shot down";
    const Json* finish = firstRow(rows, "Level 15", "Finish");
    ASSERT_NE(finish, nullptr) << "stopped at x " << rows.back()["player"]["x"] << " in state " << rows.back()["state"];
    EXPECT_GE((*finish)["frame"], 60 * 60) << "a run of at least a minute";
    EXPECT_GT((*finish)["player"]["x"], 64) << "in the arena";
}

// A character that falls in the fight comes back inside the arena: the gate behind it never opens again.
TEST_F(LevelMap15Program, ACharacterBombedInTheFightContinuesInsideTheArena) {
    std::string toTheFight;
    std::istringstream script(readFile(std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level15-finish.input"));
    for (std::string line; std::getline(script, line);)
        if (line.empty() || line[0] == '#' || std::stol(line) < kFightBegins) toTheFight += line + "\n";
    const std::vector<Json> rows = run("--scene \"Level 15\" --frames 6500", toTheFight, "fall");
    const Json* fall = firstRow(rows, "Level 15", "Waiting");
    ASSERT_NE(fall, nullptr) << "standing still under the bombs";
    bool back = false;
    for (const Json& r : rows) {
        if (r["frame"] <= (*fall)["frame"] || r["state"] != "Playing") continue;
        EXPECT_GT(r["player"]["x"], 64) << "respawned behind the shut gate";
        back = true;
        break;
    }
    EXPECT_TRUE(back);
}

}  // namespace
