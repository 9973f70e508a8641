#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

// The program run on a copy of the shipped data, so that a test can spoil one file. The sounds, the
// bulk of it, are links: map images must lie inside the data folder, sounds need not.
class BrokenLevelRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path shipped = PLATFORMER_ASSETS_DIR;
        fs::create_directories(assets());
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
            const fs::path to = assets() / entry.path().filename();
            if (isSound(entry.path())) fs::create_symlink(entry.path(), to);
            else fs::copy(entry.path(), to, fs::copy_options::recursive);
        }
        ::setenv("PLATFORMER_ASSETS", assets().c_str(), 1);
    }
    void TearDown() override { ::unsetenv("PLATFORMER_ASSETS"); }
    fs::path assets() const { return folder / "assets"; }
    static bool isSound(const fs::path& p) { return p.filename() == "music" || p.filename() == "sounds"; }
    // A shipped template cut short, as a full disk or an editor crash leaves it.
    void truncate(const std::string& name) {
        const fs::path file = assets() / "templates" / name;
        const std::string text = readFile(file);
        std::ofstream(file, std::ios::trunc) << text.substr(0, text.size() / 3);
    }

    TempFolder folder;
};

TEST_F(BrokenLevelRunTest, AScenePlacingABrokenTemplateIsOneLineAndANonZeroExitBeforeAnyFrame) {
    truncate("Level/Coin.json");
    const RunResult r = runProgram("--headless --scene \"Level 1\" --frames 5 --save-dir " + (folder / "saves").string() +
                                   " --trace " + (folder / "run.jsonl").string());
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.out.find("Coin.json: broken JSON"), std::string::npos) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    EXPECT_TRUE(readTrace(folder / "run.jsonl").empty());
}

// Picked on the level map, a level that cannot be built never runs: the panel says so, its button leads
// back to the menu, and no life or coin is spent.
TEST_F(BrokenLevelRunTest, InPlayALevelThatFailsToBuildShowsThePanelAndReturnsToTheMenu) {
    truncate("Level/Coin.json");
    const std::string script = click(10, {640, 367}) + click(50, {336, 448}) + key(150, "Return");
    const fs::path trace = folder / "run.jsonl";
    const fs::path picture = screenshot("app", "level-cannot-be-played");
    returningPlayer(folder / "saves");
    const RunResult r = runProgram("--headless --quiet --scene MainMenu --frames 200 --save-dir " + (folder / "saves").string() +
                                   " --input " + folder.write("go.input", script).string() + " --trace " + trace.string() +
                                   " --screenshot 120=" + picture.string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<Json> rows = readTrace(trace);
    ASSERT_EQ(rows.size(), 200u);
    const Json& before = rows[5];
    bool sawLevel = false;
    for (const Json& row : rows) {
        sawLevel = sawLevel || row["scene"] == "Level 1";
        EXPECT_TRUE(row["state"].is_null()) << "the broken level ran: " << row.dump();
        EXPECT_EQ(row["lives"], before["lives"]) << row.dump();
        EXPECT_EQ(row["coins"], before["coins"]) << row.dump();
    }
    EXPECT_TRUE(sawLevel);
    EXPECT_EQ(rows[119]["scene"], "Level 1");  // the panel, over nothing of the level
    EXPECT_EQ(rows.back()["scene"], "MainMenu");
    EXPECT_GT(coloursIn(picture), 2u);
}

}  // namespace
