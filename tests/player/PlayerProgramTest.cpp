// The character and its weapons in the real program: what --watch shows of them, and input scripts
// that must be refused before they reach the game.
#include <algorithm>
#include <string>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

class PlayerProgramTest : public ProgramRunTest {};

TEST_F(PlayerProgramTest, WatchShowsTheHeldGunAndTheGrenadesLeft) {
    // Play starts two seconds in; a grenade thrown at 2.5 s.
    const std::vector<Json> rows =
        run("--scene \"Level 1\" --frames 200 --watch PlayerGun.gunTypeID,PlayerGrenade.grenadeRemaining", key(150, "K"), "watch");
    ASSERT_EQ(rows.size(), 200u);
    const Json& before = rows[140]["watch"];
    EXPECT_EQ(before["PlayerGun.gunTypeID"], "pistol");
    EXPECT_EQ(before["PlayerGrenade.grenadeRemaining"], 6);
    EXPECT_EQ(rows.back()["watch"]["PlayerGrenade.grenadeRemaining"], 5);
}

TEST_F(PlayerProgramTest, NonFiniteScriptValuesAreRefusedWithTheirLine) {
    const char* lines[] = {"pad:leftx nan", "pad:lefty -inf", "pointer nan 300 down", "pointer 10 infinity move"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const fs::path script = folder.write("bad.input", std::string("# a walk\n10 Right down\n20 ") + line + "\n");
        const RunResult r = runProgram("--headless --quiet --scene \"Level 1\" --frames 60 --save-dir " + saves().string() +
                                       " --input " + script.string());
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.out.find("bad.input:3: "), std::string::npos) << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    }
}

}  // namespace
