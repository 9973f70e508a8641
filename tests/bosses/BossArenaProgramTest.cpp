// The first boss's arena played through the program: the character walks in and shoots until the
// boss falls.
#include <set>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

const std::string kArena = std::string(PLATFORMER_ASSETS_DIR) + "/templates/LevelMap/Final Level/Level Map 3.tmj";
const std::vector<std::string> kAttackFlags = {"disapearing", "isAttackSpeed", "isSuperAttacking", "isFallingObjectAttack",
                                               "isFlyingAttack", "isTornadoAttacking", "isBoomerangeAttacking"};

std::string watches() {
    std::string w = "Arena Gate/CloseGateBoss.active,Bar/CanvasGroup.alpha,Boss/BOSS_1.currentHealth";
    for (const std::string& flag : kAttackFlags) w += ",Boss/BOSS_1." + flag;
    return w;
}

TEST(BossArenaProgram, TheGateShutsTheBarShowsTheAttacksTakeTurnsAndTheBossesFallEndsTheLevel) {
    TempFolder folder;
    std::string script = "130 Right down\n400 Right up\n";
    for (int frame = 420; frame < 5400; frame += 20) script += std::to_string(frame) + " J down\n" + std::to_string(frame + 5) + " J up\n";
    const fs::path input = folder.write("fight.input", script);
    const fs::path trace = folder.path() / "run.jsonl";
    const RunResult r = runProgram("--headless --quiet --map \"" + kArena + "\" --frames 5400 --save-dir " +
                                   (folder.path() / "saves").string() + " --input " + input.string() + " --trace " +
                                   trace.string() + " --watch \"" + watches() + "\"");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<Json> rows = readTrace(trace);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()["watch"]["Arena Gate/CloseGateBoss.active"], false);
    EXPECT_EQ(rows.front()["watch"]["Bar/CanvasGroup.alpha"], 0.0) << "hidden until the fight";
    bool gateShut = false, barShown = false, finished = false;
    std::set<std::string> seen;
    for (const Json& row : rows) {
        const Json& w = row["watch"];
        gateShut = gateShut || w["Arena Gate/CloseGateBoss.active"] == true;
        barShown = barShown || w["Bar/CanvasGroup.alpha"] == 1.0;
        finished = finished || row["state"] == "Finish";
        if (w["Boss/BOSS_1.currentHealth"].is_null()) continue;  // gone after its finishing sequence
        int running = 0;
        for (const std::string& flag : kAttackFlags)
            if (w["Boss/BOSS_1." + flag] == true) {
                ++running;
                seen.insert(flag);
            }
        ASSERT_LE(running, 1) << "two attacks at once in frame " << row["frame"];
    }
    EXPECT_TRUE(gateShut);
    EXPECT_TRUE(barShown);
    EXPECT_GE(seen.size(), 3u) << "the order went through several attacks";
    EXPECT_TRUE(finished) << "beating the boss completes the level";
}

}  // namespace
