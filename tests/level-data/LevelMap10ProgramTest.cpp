// Level 10 as the program plays it: the keyboard script in level10-finish.input crosses the water on
// the carts, walks into the arena (the gate shuts behind the character), talks, and beats the boar
// rider by jumping over its charges and shooting it while it lies stunned.
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

constexpr int kFramesPerSecond = 60;
constexpr int kPlayBegins = 120;

class LevelMap10Program : public ProgramRunTest {};

TEST_F(LevelMap10Program, TheKeyboardScriptDodgesEveryChargeAndBeatsTheBoss) {
    const std::string script = readFile(std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level10-finish.input");
    const std::vector<Json> rows = run("--scene \"Level 10\" --frames 4600 --watch \"Arena Gate/CloseGateBoss.active,"
                                       "Boss/BOSS_HOGRIDER.currentHealth,Boss/BOSS_HOGRIDER.moving\"",
                                       script, "boss");
    ASSERT_FALSE(rows.empty());
    const Json* finish = firstRow(rows, "Level 10", "Finish");
    ASSERT_NE(finish, nullptr) << "stopped at x " << rows.back()["player"]["x"] << " in state " << rows.back()["state"];
    EXPECT_GE((*finish)["frame"].get<int>() - kPlayBegins, 60 * kFramesPerSecond) << "a level of a minute at least";
    bool gateShut = false, fighting = false, wasCharging = false;
    int charges = 0, healthInFight = 0;
    for (const Json& r : rows) {
        ASSERT_NE(r["state"], "Waiting") << "the character died at frame " << r["frame"];
        const Json& w = r["watch"];
        gateShut = gateShut || w["Arena Gate/CloseGateBoss.active"] == true;
        if (!fighting && w["Boss/BOSS_HOGRIDER.moving"] == true) {
            fighting = true;
            healthInFight = r["player"]["health"];
        }
        if (fighting && r["state"] == "Playing") {
            EXPECT_GE(r["player"]["health"], healthInFight) << "a charge hit the character at frame " << r["frame"];
        }
        const bool charging = w["Boss/BOSS_HOGRIDER.moving"] == true;
        if (charging && !wasCharging) ++charges;
        wasCharging = charging;
    }
    EXPECT_TRUE(gateShut) << "the gate closes behind the character";
    EXPECT_GE(charges, 3) << "the boar got up after its crashes and charged again";
}

}  // namespace
