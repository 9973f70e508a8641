// What the program tells a player about saved progress it could not read: the windowed game shows
// no standard error, so the log file in the data folder must hold it.
#include <string>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

TEST(SavedDataRun, UnreadableProgressIsReportedInTheLogFile) {
    const TempFolder folder;
    const fs::path saves = folder / "saves";
    folder.write("saves/prefs.db", "this is not a database, just some text\n");
    const RunResult r = runProgram("--headless --quiet --scene MainMenu --frames 2 --save-dir " + saves.string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::string log = readFile(saves / "platformer.log");
    EXPECT_NE(log.find("[error] The saved data " + (saves / "prefs.db").string() + " cannot be read"), std::string::npos) << log;
}

}  // namespace
