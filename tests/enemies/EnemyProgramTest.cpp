/*
 * Runs the whole program headless on a map of named enemies and checks the trace it writes.
 * Command-line options choose the map, the frame count, a scripted key press and the fields to
 * watch; the tests then compare watched values in the first and last rows. Saves, input and trace
 * live in a temporary folder, so runs do not share state.
 */
#include <string>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

const std::string kMap = std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/enemies/Enemy Entrances.tmj";

// A level designer's map with one walker for each way of entering, played through the program and
// followed per enemy by name; the hero shoots the nearest one.
TEST(EnemyProgram, EachEntranceShowsInTheTraceOfItsNamedEnemyAndTheHerosShotHurtsTheFirst) {
    TempFolder folder;
    const fs::path input = folder.path() / "shoot.input";
    // The key goes down at frame 170 and up at 172, which leaves nearly 70 of the 240 frames for
    // the bullet to reach its enemy.
    std::ofstream(input) << "170 J down\n172 J up\n";
    const fs::path trace = folder.path() / "run.jsonl";
    // The map path is quoted because its file name contains a space, as do the entity names in the
    // watch list.
    const RunResult r = runProgram("--headless --quiet --map \"" + kMap + "\" --frames 240 --save-dir " +
                                   (folder.path() / "saves").string() + " --input " + input.string() +
                                   " --trace " + trace.string() +
                                   " --watch \"Grunt NONE/SmartEnemyGrounded.currentHealth,Grunt EATING/SmartEnemyGrounded.enemyState,"
                                   "Grunt BURROWUP/SmartEnemyGrounded.enemyState,Grunt JUMPUP/SmartEnemyGrounded.velocity,SmartEnemyGrounded.health\"");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<Json> rows = readTrace(trace);
    // One row a frame, so front and back are the first and the last frame played.
    ASSERT_EQ(rows.size(), 240u);
    const Json& first = rows.front()["watch"];
    EXPECT_EQ(first["Grunt BURROWUP/SmartEnemyGrounded.enemyState"], "SPAWNING");
    EXPECT_EQ(first["Grunt EATING/SmartEnemyGrounded.enemyState"], "EATING");
    // A vector is traced as an array; index 1 is its vertical part.
    EXPECT_EQ(first["Grunt JUMPUP/SmartEnemyGrounded.velocity"][1], 10.0);
    EXPECT_EQ(first["SmartEnemyGrounded.health"], 100);
    EXPECT_EQ(first["Grunt NONE/SmartEnemyGrounded.currentHealth"], 100);
    const Json& last = rows.back()["watch"];
    EXPECT_EQ(last["Grunt BURROWUP/SmartEnemyGrounded.enemyState"], "WALK") << "a second after it began to dig";
    EXPECT_EQ(last["Grunt NONE/SmartEnemyGrounded.currentHealth"], 90) << "one pistol shot";
}

TEST(EnemyProgram, AWatchOfAMissingEntityReadsNull) {
    TempFolder folder;
    const fs::path trace = folder.path() / "run.jsonl";
    const RunResult r = runProgram("--headless --quiet --map \"" + kMap + "\" --frames 2 --save-dir " +
                                   (folder.path() / "saves").string() + " --trace " + trace.string() +
                                   " --watch \"Nobody/SmartEnemyGrounded.currentHealth\"");
    // An unknown name in the watch list is no error: the run still exits with 0.
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(readTrace(trace).back()["watch"]["Nobody/SmartEnemyGrounded.currentHealth"].is_null());
}

}  // namespace
