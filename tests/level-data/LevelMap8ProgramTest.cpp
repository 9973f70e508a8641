// Level 8 as the program plays it: the keyboard script in level8-finish.input gets past the strange
// ones to the finish flag: it shoots the snails, the jumpers, the turrets, the hanging monster, the
// stone brute's kin after their meeting, the blob and the tank that holds the camera, and times the
// spider and the flame jets.
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

// Each of these is met and beaten on the way (the turrets leave wrecks, so their health tells).
const char* const kBeaten[] = {"Snail/MonsterSnail.currentHitLeft", "Jumper/EnemyJumping.currentHealth",
                               "Jumper 2/EnemyJumping.currentHealth", "Turret/Turret.health",
                               "Turret 2/Turret.health", "Monster/MonsterIV.isDead", "Tank/EnemyTank.health",
                               "Snail 2/MonsterSnail.currentHitLeft", "Blob/MonsterSimpleAI.currentHitLeft",
                               "Strong Brute/BOSS_1.isDead"};

class LevelMap8Program : public ProgramRunTest {};

TEST_F(LevelMap8Program, TheKeyboardScriptGetsPastTheStrangeOnesToTheFlag) {
    std::string watch = "Tank/EnemyTank.isWorking";
    for (const char* e : kBeaten) watch += std::string(",") + e;
    const std::string script = readFile(std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level8-finish.input");
    const std::vector<Json> rows = run("--scene \"Level 8\" --frames 4500 --watch \"" + watch + "\"", script, "flag");
    ASSERT_FALSE(rows.empty());
    const Json* finish = firstRow(rows, "Level 8", "Finish");
    ASSERT_NE(finish, nullptr) << "stopped at x " << rows.back()["player"]["x"] << " in state " << rows.back()["state"];
    for (const Json& r : rows) ASSERT_NE(r["state"], "Waiting") << "the character died at frame " << r["frame"];
    EXPECT_LT((*finish)["player"]["health"], 100) << "hurt on the way";

    const Json& first = rows.front()["watch"];
    const Json& last = (*finish)["watch"];
    for (const char* e : kBeaten) {
        ASSERT_FALSE(first[e].is_null()) << e << " is on the map";
        const bool beaten = last[e].is_null() || last[e] == 0 || last[e] == true;
        EXPECT_TRUE(beaten) << e << " was beaten on the way, but ends at " << last[e];
    }
}

// From the moment the tank sees the character the view stands still, while the character fights
// it, and it follows the character again once the tank is destroyed.
TEST_F(LevelMap8Program, TheTankHoldsTheViewUntilItIsDestroyed) {
    const std::string script = readFile(std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level8-finish.input");
    const std::vector<Json> rows = run("--scene \"Level 8\" --frames 3900 --watch Tank/EnemyTank.isWorking", script, "tank");
    size_t seen = 0, gone = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& working = rows[i]["watch"]["Tank/EnemyTank.isWorking"];
        if (!seen && working == true) seen = i;
        if (seen && working.is_null()) {
            gone = i;
            break;
        }
    }
    ASSERT_GT(seen, 0u) << "the tank never saw the character";
    ASSERT_GT(gone, seen + 60) << "the tank never went";
    const double held = rows[seen]["camera"]["x"];
    for (size_t i = seen; i < gone; ++i) ASSERT_EQ(rows[i]["camera"]["x"], held) << "the view moved at frame " << rows[i]["frame"];
    EXPECT_GT(rows.back()["camera"]["x"].get<double>(), held + 2) << "the view follows the character again";
}

}  // namespace
