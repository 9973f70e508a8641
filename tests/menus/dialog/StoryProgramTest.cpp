// The opening comic through the program: its pages run on their timer into the scene it names, and
// a skip goes there at once. A new game starting Level 1 from the map sees the opening comic first,
// once; the ending comic goes on to the main menu.
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

constexpr UiPoint kSkip{1180, 668};

class StoryProgram : public ProgramRunTest {};

long long firstFrameIn(const std::vector<Json>& rows, const std::string& scene) {
    const Json* row = firstRow(rows, scene);
    return row ? (*row)["frame"].get<long long>() : 0;
}

TEST_F(StoryProgram, ThePagesRunIntoTheSceneItNames) {
    struct Case {
        const char* comic;
        const char* next;
        long long loadBegins;
    };
    // One second before the first page, the pages' times, two of fade: 1 + 4 + 4.5 + 4 + 2 = 15.5 s
    // for the opening, 1 + 3 x 4.5 + 3 + 2 = 19.5 s for the ending.
    for (const Case c : {Case{"Story", "Level 1", 930}, Case{"Ending", "MainMenu", 1170}}) {
        SCOPED_TRACE(c.comic);
        const std::vector<Json> rows =
            run(std::string("--scene ") + c.comic + " --frames " + std::to_string(c.loadBegins + 60), "", c.comic);
        const long long arrives = firstFrameIn(rows, c.next);
        EXPECT_GE(arrives, c.loadBegins) << "left before the last page and the fade";
        EXPECT_LE(arrives, c.loadBegins + 30);
    }
}

TEST_F(StoryProgram, ASkipGoesStraightToTheSceneItNames) {
    struct Case {
        const char* name;
        std::string press;
    };
    for (const Case& c : {Case{"return", key(120, "Return")}, Case{"touch", click(120, kSkip)}}) {
        SCOPED_TRACE(c.name);
        const std::vector<Json> rows = run("--scene Story --frames 200", c.press, c.name);
        const long long arrives = firstFrameIn(rows, "Level 1");
        EXPECT_GT(arrives, 120);
        EXPECT_LE(arrives, 150);
    }
}

TEST_F(StoryProgram, ANewGameSeesItBeforeLevelOneOnce) {
    acceptFirstStartNotice(saves());
    const std::string pick = key(10, "Return") + key(40, "Return");  // PLAY, then the map's first level

    // Left during the comic, the game has not seen it: the next start shows it again, and its skip
    // goes on to the level.
    const std::vector<Json> left = run("--scene MainMenu --frames 200", pick, "left");
    const long long story = firstFrameIn(left, "Story");
    ASSERT_GT(story, 40) << "the map's first level did not open the comic";
    EXPECT_EQ(firstFrameIn(left, "Level 1"), 0) << "the level began before the comic";
    const std::vector<Json> skipped = run("--scene MainMenu --frames 300", pick + key(story + 30, "Return"), "skipped");
    EXPECT_EQ(firstFrameIn(skipped, "Story"), story);
    EXPECT_GT(firstFrameIn(skipped, "Level 1"), story + 30) << "the skipped comic did not go on to the level";

    const std::vector<Json> again = run("--scene MainMenu --frames 200", pick, "again");
    EXPECT_EQ(firstFrameIn(again, "Story"), 0) << "the comic showed again";
    EXPECT_GT(firstFrameIn(again, "Level 1"), 40);
}

}  // namespace
