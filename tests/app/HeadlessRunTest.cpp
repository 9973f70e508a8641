/*
 * Starts the program without a display and judges it by what it leaves behind: exit code, printed
 * text, trace rows and saved progress. runProgram takes a command line and returns the code and
 * the output. Traces are read as plain text where bytes or the order of states matter, and row by
 * row as JSON where single values do. The first tests play scenes from input scripts; the later
 * ones supply bad arguments, files that cannot be written and an unusable data folder.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

class HeadlessRunTest : public ::testing::Test {
protected:
    TempFolder folder;
    // Bound to the path inside `folder`, so `folder` must stay declared first: members are
    // initialised in the order of declaration.
    const std::filesystem::path& dir = folder.path();
};

const std::string kLevelScript = std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level1-finish.input";

TEST_F(HeadlessRunTest, SameSeedAndInputGiveTheSameTraceByteForByte) {
    const std::string common = "--headless --quiet --scene \"Level 1\" --frames 400 --seed 5 --input " + kLevelScript + " --save-dir ";
    // The two runs get separate save folders, so progress saved by the first cannot influence the
    // second.
    ASSERT_EQ(runProgram(common + (dir / "a").string() + " --trace " + (dir / "a.jsonl").string()).exitCode, 0);
    ASSERT_EQ(runProgram(common + (dir / "b").string() + " --trace " + (dir / "b.jsonl").string()).exitCode, 0);
    const std::string a = readFile(dir / "a.jsonl");
    EXPECT_EQ(a, readFile(dir / "b.jsonl"));
    // The trace has one line for each frame, hence 400 line ends for 400 frames.
    EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), 400);
    // Time 2.0 at frame 120 pins the step at 60 frames to a game second.
    EXPECT_NE(a.find("{\"frame\":120,\"time\":2.0,\"scene\":\"Level 1\""), std::string::npos);
}

// The shipped level played as a player would, through the program: start, run, jump, drop through,
// flag. The trace shows the session reach its finish without a death on the way.
TEST_F(HeadlessRunTest, TheKeyboardScriptPlaysLevelOneToTheFlag) {
    const RunResult r = runProgram("--headless --quiet --scene \"Level 1\" --frames 2300 --input " + kLevelScript + " --save-dir " +
                                   dir.string() + " --trace " + (dir / "run.jsonl").string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::string trace = readFile(dir / "run.jsonl");
    // find() returns the first occurrence, so the comparison below shows that play began before
    // the finish was reached.
    const size_t playing = trace.find("\"state\":\"Playing\"");
    const size_t finish = trace.find("\"state\":\"Finish\"");
    ASSERT_NE(playing, std::string::npos);
    ASSERT_NE(finish, std::string::npos) << "the run never reached the flag";
    EXPECT_LT(playing, finish);
    EXPECT_EQ(trace.find("\"state\":\"Waiting\""), std::string::npos) << "the character died on the way";
    EXPECT_EQ(trace.find("\"state\":\"Dead\""), std::string::npos);
    // Cuts out the last row: the run must still be in the finish state when it ends, not just have
    // passed through it.
    const std::string last = trace.substr(trace.rfind("{\"frame\""));
    EXPECT_NE(last.find("\"state\":\"Finish\""), std::string::npos) << last;
}

// The development adverts are there only when asked for, through every scene load, ending their
// videos as asked.
TEST_F(HeadlessRunTest, DevelopmentAdvertsFollowTheSetting) {
    struct Case { std::string option; const char* watched; };
    const Case cases[] = {{"", "null"}, {" --dev-ads succeed", "true"}, {" --dev-ads fail", "false"}};
    returningPlayer(dir / "ads");
    for (const Case& c : cases) {
        const std::filesystem::path trace = dir / "ads.jsonl";
        // The clicks lead from the menu into Level 1, so the last row is taken after a scene
        // change. All three cases write the same trace file, and the count of 90 rows shows that
        // each run starts it afresh.
        ASSERT_EQ(runProgram("--headless --quiet --scene MainMenu --frames 90 --save-dir " + (dir / "ads").string() + c.option +
                             " --input " + folder.write("ads.input", click(10, {640, 367}) + click(50, {336, 448})).string() +
                             " --watch DevAdsService.videoSucceeds --trace " + trace.string())
                      .exitCode,
                  0);
        const std::vector<Json> rows = readTrace(trace);
        ASSERT_EQ(rows.size(), 90u);
        EXPECT_EQ(rows.back()["scene"], "Level 1") << c.option;
        // dump() turns the JSON value into text, so that null, true and false can all be compared
        // with one string column of the table.
        EXPECT_EQ(rows.back()["watch"]["DevAdsService.videoSucceeds"].dump(), c.watched) << c.option;
    }
}

// A level played directly starts from the test level's 99999 coins; none of that reaches the saved
// progress that the main menu shows afterwards.
TEST_F(HeadlessRunTest, ALevelPlayedDirectlyLeavesTheSavedProgressAlone) {
    const std::string map = std::string(PLATFORMER_SOURCE_DIR) + "/assets/templates/LevelMap/Final Level/Level Map 1.tmj";
    // Both elements must be std::string, or the type of the braced list cannot be deduced.
    for (const std::string& start : {std::string("--scene \"Level 1\""), "--map \"" + map + "\""}) {
        SCOPED_TRACE(start);
        // The level run and the menu run share this folder; with separate ones the menu could not
        // show what the level left behind.
        const std::string saves = " --save-dir " + (dir / "saves").string();
        const std::filesystem::path level = dir / "level.jsonl", menu = dir / "menu.jsonl";
        ASSERT_EQ(runProgram("--headless --quiet " + start + " --frames 2300 --input " + kLevelScript + saves + " --trace " +
                             level.string()).exitCode, 0);
        // More than 99999 proves that the level's purse did change, without which the check on the
        // menu would show little.
        ASSERT_GT(readTrace(level).back()["coins"].get<int>(), 99999) << "the run picks up coins";
        ASSERT_EQ(runProgram("--headless --quiet --scene MainMenu --frames 5" + saves + " --trace " + menu.string()).exitCode, 0);
        EXPECT_EQ(readTrace(menu).back()["coins"], 100) << "a new player's purse";
    }
}

// Left Control + Shift + R in a level: a developer gets a fresh start on the main menu; a player's
// game has no such key and plays on.
TEST_F(HeadlessRunTest, DeveloperShortcutsWorkOnlyWithDev) {
    // Ctrl and Shift are held from 150 to 163, with G pressed at 151 and R at 160, so that the two
    // shortcuts can be told apart in the trace.
    const std::string script = folder.write("wipe.input", "150 Left Ctrl down\n150 Left Shift down\n151 G down\n152 G up\n"
                                                          "160 R down\n162 R up\n163 Left Shift up\n163 Left Ctrl up\n").string();
    struct Case { const char* option; bool coinsGiven; const char* sceneAfter; };
    for (const Case c : {Case{"", false, "Level 1"}, Case{" --dev", true, "MainMenu"}}) {
        const std::filesystem::path trace = dir / "dev.jsonl";
        ASSERT_EQ(runProgram(std::string("--headless --quiet --scene \"Level 1\" --frames 200") + c.option + " --input " + script +
                             " --save-dir " + (dir / "dev").string() + " --trace " + trace.string()).exitCode, 0);
        const std::vector<Json> rows = readTrace(trace);
        ASSERT_EQ(rows.size(), 200u);
        // Row 140 lies before the G and row 155 after it but before the R, so a difference in
        // coins comes from the time around G alone and not from the fresh start.
        EXPECT_EQ(rows[155]["coins"].get<int>() > rows[140]["coins"].get<int>(), c.coinsGiven) << c.option;
        EXPECT_EQ(rows.back()["scene"], c.sceneAfter) << c.option;
    }
}

TEST_F(HeadlessRunTest, BadInputIsOneLineAndANonZeroExit) {
    // The files fail at different depths: JSON cut off in the middle, valid JSON that is no map,
    // and XML whose map element lacks its size.
    std::ofstream(dir / "broken.tmj") << "{\"type\": \"map\", \"orientation\": ";
    std::ofstream(dir / "empty.json") << "{}";
    std::ofstream(dir / "level.tmx") << "<?xml version=\"1.0\"?>\n<map orientation=\"orthogonal\"/>\n";
    // A map that places an object whose class names no template.
    std::ofstream(dir / "unknown-class.tmj")
        << R"({"type": "map", "orientation": "orthogonal", "width": 4, "height": 4, "tilewidth": 16, "tileheight": 16,
               "layers": [{"type": "objectgroup", "name": "Objects", "objects": [
                 {"id": 1, "name": "Tree", "type": "Level/PalmTree", "point": true, "x": 8, "y": 8}]}]})";
    // A shipped file that Tiled itself would accept, but of the wrong kind.
    const std::string tileset = std::string(PLATFORMER_ASSETS_DIR) + "/tiles/tileset.tsj";
    struct Case { std::string args; const char* expected; };
    // Each expected text names the offending file, option or object. For the unknown class,
    // children[0].children[0] leads to the first object of the first layer.
    const Case cases[] = {
        {"--headless --scene Nowhere", "no scene \"Nowhere\""},
        {"--headless --frames ten", "bad value for --frames"},
        {"--headless --map " + (dir / "missing.tmj").string(), "missing.tmj: no such file"},
        {"--headless --map " + (dir / "broken.tmj").string(), "broken.tmj"},
        {"--headless --map " + (dir / "unknown-class.tmj").string(), "unknown-class.tmj: children[0].children[0].template: no template \"Level/PalmTree\""},
        {"--headless --map " + tileset, "tileset.tsj: a Tiled tileset, not a map"},
        {"--headless --map " + (dir / "empty.json").string(), "empty.json: not a Tiled map"},
        {"--headless --map " + (dir / "level.tmx").string(), "level.tmx: missing \"width\""},
        {"--headless --map " + dir.string(), ": a folder, not a file"},
        {"--headless --input " + dir.string(), ": a folder, not an input script"},
        {"--headless --frames 1 --trace - --watch Nobody.speed", "no behaviour class named \"Nobody\""},
    };
    for (const Case& c : cases) {
        // An explicit save folder keeps the run away from the user data folder, whose absence
        // would print a line of its own and upset the count below.
        RunResult r = runProgram(c.args + " --save-dir " + dir.string());
        EXPECT_NE(r.exitCode, 0) << c.args;
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << c.args << " printed: " << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << c.args << " printed: " << r.out;
    }
}

// A write that fails (a full disk, a missing folder, a frame never reached) fails the run: a trace,
// recording or picture cut short must never pass for a whole one.
TEST_F(HeadlessRunTest, FailedWritesAreOneLineAndANonZeroExit) {
    // Every write to /dev/full fails with "no space left". The link gives it a name ending in
    // .png, since the parser refuses a picture name such as a.bmp.
    fs::create_symlink("/dev/full", dir / "full.png");  // a PNG on a full disk
    struct Case { std::string args; std::string expected; };
    // The cases differ in when they can fail: a missing folder or a frame beyond the end of the
    // run is wrong from the outset, while a full disk shows only on writing.
    const Case cases[] = {
        {"--trace /dev/full", "cannot write the trace /dev/full: No space left on device"},
        {"--record /dev/full", "/dev/full: cannot write the input recording: No space left on device"},
        {"--screenshot 3=" + (dir / "full.png").string(), "cannot write the screenshot " + (dir / "full.png").string() + ":"},
        {"--screenshot 3=" + (dir / "nowhere/shot.png").string(), "no folder " + (dir / "nowhere").string()},
        {"--screenshot 30=" + (dir / "late.png").string(), "the run ends at frame 5"},
    };
    for (const Case& c : cases) {
        const RunResult r = runProgram("--headless --frames 5 --scene MainMenu --save-dir " + (dir / "saves").string() + " " + c.args);
        EXPECT_NE(r.exitCode, 0) << c.args;
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << c.args << " printed: " << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << c.args << " printed: " << r.out;
    }
}

// Without a user data folder the game says so once, and saves beside where it runs.
TEST_F(HeadlessRunTest, StartingWithoutAUserDataFolderSaysSoOnce) {
    // A plain file cannot contain a folder, so a data path that leads through it cannot be
    // created.
    std::ofstream(dir / "file") << "";
    const char* had = std::getenv("XDG_DATA_HOME");
    // The value is copied because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string saved = had ? had : "";
    const fs::path here = fs::current_path();
    ::setenv("XDG_DATA_HOME", (dir / "file/data").c_str(), 1);  // a folder that cannot be made
    fs::current_path(dir);                                      // where the fallback folder goes
    const RunResult r = runProgram("--headless --frames 3");
    // The working directory and the variable belong to the whole test process, so both are put
    // back before the first check and later tests find them unchanged.
    fs::current_path(here);
    if (had) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    // The fallback is a notice and not a failure, so the run still ends with zero.
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("No user data folder"), std::string::npos) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
}

}  // namespace
