// Every level of the scene list as a player who only holds right plays it: none of them can be
// finished that way. Four minutes is the longest a level is meant to take.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

constexpr int kFourMinutes = 4 * 60 * 60;

std::vector<std::string> levelScenes() {
    const Json list = Json::parse(readFile(std::string(PLATFORMER_SOURCE_DIR) + "/assets/scenes.json"));
    std::vector<std::string> levels;
    for (const Json& name : list["scenes"])
        if (name.get<std::string>().starts_with("Level ")) levels.push_back(name);
    return levels;
}

class WalkRightProgram : public ProgramRunTest {};

TEST_F(WalkRightProgram, NoLevelIsFinishedByHoldingRightWithoutJumping) {
    const std::vector<std::string> levels = levelScenes();
    ASSERT_FALSE(levels.empty());
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        const std::vector<Json> rows = run("--scene \"" + level + "\" --frames " + std::to_string(kFourMinutes), "1 Right down\n", "walk-" + level.substr(6));
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(firstRow(rows, level, "Finish"), nullptr) << "walked to the flag without a jump";
        float start = 0, furthest = -1e9f;
        for (const Json& r : rows)
            if (r["player"].is_object()) {
                if (furthest < -1e8f) start = r["player"]["x"];
                furthest = std::max(furthest, r["player"]["x"].get<float>());
            }
        EXPECT_GT(furthest - start, 3) << "the walker never set off: the run shows nothing";
    }
}

}  // namespace
