// The first boss's level played through the program: the character walks in and shoots until the
// boss falls.
#include <set>
#include <string>
#include <vector>

#include "runtime/store/PrefsStore.h"
#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

const std::string kFight = std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level5-fight.input";
constexpr UiPoint kNextLevel{640, 350};  // on the level-complete panel
// These are the boss's field names, spelled as the component spells them. They build the watch
// list and the lookups in each row, so a flag added here is both recorded and checked.
const std::vector<std::string> kAttackFlags = {"disapearing", "isAttackSpeed", "isSuperAttacking", "isFallingObjectAttack",
                                               "isFlyingAttack", "isTornadoAttacking", "isBoomerangeAttacking"};

// Builds the comma-separated list for --watch. Each entry is also the key under which a row holds
// the value, for example Boss/BOSS_1.isFlyingAttack, so the lookups in the test must repeat it
// letter by letter.
std::string watches() {
    std::string w = "Arena Gate/CloseGateBoss.active,Bar/CanvasGroup.alpha,Boss/BOSS_1.currentHealth";
    for (const std::string& flag : kAttackFlags) w += ",Boss/BOSS_1." + flag;
    return w;
}

TEST(BossArenaProgram, TheGateShutsTheBarShowsTheAttacksTakeTurnsAndTheBossesFallEndsTheLevel) {
    TempFolder folder;
    const fs::path trace = folder.path() / "run.jsonl";
    const RunResult r = runProgram("--headless --quiet --scene \"Level 5\" --frames 5400 --save-dir " +
                                   (folder.path() / "saves").string() + " --input \"" + kFight + "\" --trace " +
                                   trace.string() + " --watch \"" + watches() + "\"");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<Json> rows = readTrace(trace);
    ASSERT_FALSE(rows.empty());
    // The gate must start open and the bar hidden; otherwise finding them shut and shown later
    // would say nothing about the fight.
    EXPECT_EQ(rows.front()["watch"]["Arena Gate/CloseGateBoss.active"], false);
    EXPECT_EQ(rows.front()["watch"]["Bar/CanvasGroup.alpha"], 0.0) << "hidden until the fight";
    bool gateShut = false, barShown = false, finished = false;
    std::set<std::string> seen;
    for (const Json& row : rows) {
        const Json& w = row["watch"];
        // These three stay true once set, so a single row is enough. They are read before the skip
        // below, because the level may finish in rows where the boss no longer exists.
        gateShut = gateShut || w["Arena Gate/CloseGateBoss.active"] == true;
        barShown = barShown || w["Bar/CanvasGroup.alpha"] == 1.0;
        finished = finished || row["state"] == "Finish";
        if (w["Boss/BOSS_1.currentHealth"].is_null()) continue;  // gone after its finishing sequence
        // Counts the flags that are up in this row. One or none is right; two would mean that an
        // attack began before the last one ended.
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

// From the map, as a player reaches it: beating a world's boss opens the next world's first level,
// and with it the world.
struct WorldBoss {
    int level;            ///< the boss's level, the highest open one
    const char* fight;    ///< its script, from the level's first frame
    int frames;           ///< how long the script may take
};

class BossLevelFromTheMap : public ProgramRunTest, public ::testing::WithParamInterface<WorldBoss> {};

// Plays from the main menu three times: a probe finds the frame in which the level starts, the
// second run finds the frame in which the boss is beaten, and the third adds the click that goes
// on to the next level. This works only because the same input gives the same frames in each run.
TEST_P(BossLevelFromTheMap, BeatingTheBossOpensTheNextWorld) {
    const WorldBoss& boss = GetParam();
    const std::string scene = "Level " + std::to_string(boss.level);
    const std::string next = "Level " + std::to_string(boss.level + 1);
    const std::string script = std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/" + boss.fight;
    // The notice is marked as accepted beforehand, so the key presses below reach the menu.
    acceptFirstStartNotice(saves());
    rt::PrefsStore::open(saves()).setInt("LevelHighest", boss.level);
    // The store is closed before the program runs on the same save folder.
    rt::PrefsStore::close();
    const std::string pick = key(10, "Return") + key(90, "Return");  // PLAY, then the map's open level
    const std::vector<Json> probe = run("--scene MainMenu --frames 160", pick, "probe");
    const Json* start = firstRow(probe, scene);
    ASSERT_NE(start, nullptr) << "Return on the map did not start " << scene;
    const long long begins = (*start)["frame"];
    // The script counts from the level's first frame, so it is moved by the frames spent in the
    // menus: if the level begins at frame 130, the script's frame 10 becomes 140 and the run lasts
    // 130 + 5400 frames.
    const std::string fight = pick + shifted(script, begins);
    const std::vector<Json> rows = run("--scene MainMenu --frames " + std::to_string(begins + boss.frames), fight, "fight");
    const Json* beaten = firstRow(rows, scene, "Finish");
    ASSERT_NE(beaten, nullptr) << "the boss was not beaten";
    // The same fight again, going on from the level-complete panel.
    const long long after = (*beaten)["frame"].get<long long>() + 420;
    // A finish at frame 3000 puts the click at 3420 and the end of the run at 3480, which leaves
    // 60 frames for the next level to appear.
    const std::vector<Json> on = run("--scene MainMenu --frames " + std::to_string(after + 60), fight + click(after, kNextLevel), "next");
    EXPECT_NE(firstRow(on, next), nullptr) << "the next world's first level follows";
    EXPECT_EQ(on.back()["levelHighest"], boss.level + 1) << "the first level of the next world is open: so is that world";
}

// Another boss needs only its level, its script and a frame limit here; the level number goes into
// the test's name, so it must differ from the others.
INSTANTIATE_TEST_SUITE_P(Worlds, BossLevelFromTheMap, ::testing::Values(WorldBoss{5, "level5-fight.input", 5400}),
                         [](const ::testing::TestParamInfo<WorldBoss>& test) {
                             return "Level" + std::to_string(test.param.level);
                         });

}  // namespace
