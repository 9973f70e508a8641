// The character and its weapons in the real program, and input scripts that must be refused before
// they reach the game.
#include <algorithm>
#include <string>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

class PlayerProgramTest : public ProgramRunTest {};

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
