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

// The shipped level's sword: the key, the pad's right shoulder and a touch on the on-screen sword
// button (bottom right, left of the shoot button) each start a swing, which ends its combo by itself.
TEST_F(PlayerProgramTest, TheSwordAnswersItsKeyPadButtonAndOnScreenButton) {
    // A first touch brings the on-screen controls back after the key and the pad put them away.
    const std::string touch = "240 pointer:1 640 200 down\n242 pointer:1 640 200 up\n"
                              "250 pointer:1 830 620 down\n252 pointer:1 830 620 up\n";
    const std::string script = key(150, "H") + key(200, "pad:rightshoulder") + touch;
    const std::vector<Json> rows = run("--scene \"Level 1\" --frames 300 --watch MeleeAttack.currentCombo", script, "sword");
    ASSERT_EQ(rows.size(), 300u);
    const auto combo = [&](int frame) { return rows[static_cast<size_t>(frame - 1)]["watch"]["MeleeAttack.currentCombo"]; };
    for (const int pressed : {150, 200, 250}) {
        SCOPED_TRACE(pressed);
        EXPECT_EQ(combo(pressed - 1), 0);
        bool swung = false;
        for (int frame = pressed; frame < pressed + 4; ++frame) swung = swung || combo(frame) == 1;
        EXPECT_TRUE(swung);
        EXPECT_EQ(combo(pressed + 45), 0) << "the swing ended its combo";
    }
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
