// Level 3 as the program plays it: the keyboard script in level3-finish.input wakes the nest and
// breaks it, clears the arena group by group, opens the locked gate with the arena's key, springs
// the ambush and reaches the finish flag.
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

// Plays the scene once with seven watched fields and checks the recorded rows in two ways. A pass
// over the rows catches what comes and goes, such as the hold and the key, while the first and
// finish rows show how things began and ended.
class LevelMap3Program : public ProgramRunTest {};

TEST_F(LevelMap3Program, TheKeyboardScriptClearsTheArenaOpensTheGateWithItsKeyAndReachesTheFlag) {
    const std::string watch =
        "GameManager.hasKey,Nest Watch/GroupEnemySystem.isFinishUse,Arena/GroupEnemySystem.isWorked,"
        "Arena/GroupEnemySystem.currentGroup,Arena/GroupEnemySystem.isFinishUse,Ambush/MonsterTriggerHelper.isWorked,"
        "Gate/TheGate.isLocked";
    const std::string script = readFile(std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level3-finish.input");
    const std::vector<Json> rows = run("--scene \"Level 3\" --frames 4800 --watch \"" + watch + "\"", script, "flag");
    ASSERT_FALSE(rows.empty());
    const Json* finish = firstRow(rows, "Level 3", "Finish");
    ASSERT_NE(finish, nullptr) << "stopped at x " << rows.back()["player"]["x"] << " in state " << rows.back()["state"];
    EXPECT_GT((*finish)["player"]["health"], 0);
    bool held = false;
    // -1 stands for not seen yet, and the loop's tests for below zero keep the first frame of each
    // event.
    long long keyFrame = -1, arenaFrame = -1;
    for (const Json& r : rows) {
        ASSERT_NE(r["state"], "Waiting") << "the character died at frame " << r["frame"];
        const Json& w = r["watch"];
        if (w["Arena/GroupEnemySystem.isWorked"] == true && arenaFrame < 0) arenaFrame = r["frame"];
        if (w["GameManager.hasKey"] == true && keyFrame < 0) keyFrame = r["frame"];
        // Once true it stays true, so one held row is enough; the object test comes first because
        // a row may have no player to read.
        held = held || (r["player"].is_object() && r["player"]["playing"] == false && r["state"] == "Playing");
    }
    EXPECT_TRUE(held) << "a wave held the character while its camera looked";
    EXPECT_EQ((*finish)["watch"]["Nest Watch/GroupEnemySystem.isFinishUse"], true) << "the nest was broken";
    EXPECT_EQ((*finish)["watch"]["Arena/GroupEnemySystem.currentGroup"], 2) << "both arena groups came";
    EXPECT_EQ((*finish)["watch"]["Arena/GroupEnemySystem.isFinishUse"], true);
    EXPECT_EQ((*finish)["watch"]["Ambush/MonsterTriggerHelper.isWorked"], true) << "the ambush was sprung";
    // A key never picked up leaves keyFrame at -1, which fails here whatever arenaFrame is.
    ASSERT_GT(keyFrame, arenaFrame) << "the key came with the arena's end";
    EXPECT_EQ(rows.front()["watch"]["Gate/TheGate.isLocked"], true);
    EXPECT_EQ((*finish)["watch"]["Gate/TheGate.isLocked"], false) << "the arena's key opened the gate";
    // False would also fit a key never held; the frame check above has already shown that it was.
    EXPECT_EQ((*finish)["watch"]["GameManager.hasKey"], false) << "the gate took the key";
    // Rejects -1, an arena that never started, and 0, one already working at the outset.
    EXPECT_GT(arenaFrame, 0);
}

}  // namespace
