// The opening comic through the program: its pages run on their timer into the scene it names, and
// a skip goes there at once.
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

constexpr UiPoint kSkip{1180, 668};
// One second before the first page, the three pages' 4 + 4.5 + 4 seconds, two of fade: 15.5 s.
constexpr long long kLoadBegins = 930;

class StoryProgram : public ProgramRunTest {};

long long firstFrameIn(const std::vector<Json>& rows, const std::string& scene) {
    const Json* row = firstRow(rows, scene);
    return row ? (*row)["frame"].get<long long>() : 0;
}

TEST_F(StoryProgram, ThePagesRunIntoTheSceneItNames) {
    const std::vector<Json> rows = run("--scene Story --frames 1000", "", "pages");
    const long long arrives = firstFrameIn(rows, "Level 1");
    EXPECT_GE(arrives, kLoadBegins) << "left before the last page and the fade";
    EXPECT_LE(arrives, kLoadBegins + 30);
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

}  // namespace
