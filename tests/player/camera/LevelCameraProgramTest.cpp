// The level camera of each shipped level as the program shows it, frame by frame: a jitter or a
// step back shows only between consecutive trace rows.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

// Play begins 2 s in. Run right, hop the first pool of Level 6 (harmless elsewhere), then stand
// for almost five seconds.
constexpr const char* kRunThenStand = "130 Right down\n308 Space down\n332 Space up\n420 Right up\n";
constexpr int kFrames = 700;
constexpr int kSettledFrames = 60;  // the last second: the look-ahead has long come to rest
constexpr double kTraceStep = 1e-4; // the trace's rounding

class LevelCameraProgram : public ProgramRunTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LevelCameraProgram, NeverStepsBackWhileRunningAndRestsWhileStanding) {
    const std::string scene = GetParam();
    const std::vector<Json> rows = run("--scene \"" + scene + "\" --frames " + std::to_string(kFrames), kRunThenStand, "run");
    ASSERT_EQ(rows.size(), static_cast<size_t>(kFrames));

    const Json* first = firstRow(rows, scene, "Playing");
    ASSERT_NE(first, nullptr);
    const double startX = (*first)["camera"]["x"];
    int stepsBack = 0;
    std::string firstStepBack;
    for (size_t i = 1; i < rows.size(); ++i) {
        const Json& now = rows[i];
        ASSERT_NE(now["state"], "Waiting") << "the character died at frame " << now["frame"];
        const double step = now["camera"]["x"].get<double>() - rows[i - 1]["camera"]["x"].get<double>();
        if (step >= -kTraceStep) continue;
        if (stepsBack++ == 0) firstStepBack = "frame " + now["frame"].dump() + ", character at " + now["player"]["x"].dump();
    }
    EXPECT_EQ(stepsBack, 0) << "the view stepped back, first at " << firstStepBack;
    const double endX = rows.back()["camera"]["x"];
    EXPECT_GT(endX, startX + 2) << "the view followed the character off the left limit";
    for (size_t i = rows.size() - kSettledFrames; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i]["player"]["vx"], 0.0) << "standing at frame " << rows[i]["frame"];
        ASSERT_NEAR(rows[i]["camera"]["x"].get<double>(), endX, kTraceStep) << "moved at frame " << rows[i]["frame"];
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelCameraProgram, ::testing::Values("Level 1", "Level 2", "Level 6"),
                         [](const auto& row) { return std::string("Level") + row.param[6]; });

struct FramingCase {
    const char* scene;
    const char* script;  // under tests/, or inline lines
    bool scriptIsFile;
};

class LevelFraming : public ProgramRunTest, public ::testing::WithParamInterface<FramingCase> {};

// At the start the character stands in the lower third, its feet clear of the on-screen joystick
// (218 px of the 720 high screen). Along the route its whole body stays in the view, which never
// follows it up or down, and the view never shows below the map's bottom edge (y 0).
TEST_P(LevelFraming, TheCharacterStandsInTheLowerThirdAndStaysInTheViewAlongTheRoute) {
    constexpr double kJoystickTop = 218.0 / 720.0;
    constexpr double kHeroHeight = 1.4;
    const FramingCase& c = GetParam();
    const std::string script =
        c.scriptIsFile ? readFile(std::string(PLATFORMER_SOURCE_DIR) + "/tests/" + c.script) : std::string(c.script);
    const std::vector<Json> rows = run(std::string("--scene \"") + c.scene + "\" --frames 2300", script, "route");
    const Json* first = firstRow(rows, c.scene, "Playing");
    ASSERT_NE(first, nullptr);
    const auto feetInView = [](const Json& r) {
        const double size = r["camera"]["size"];
        return (r["player"]["y"].get<double>() - (r["camera"]["y"].get<double>() - size)) / (2 * size);
    };
    EXPECT_GT(feetInView(*first), kJoystickTop);
    EXPECT_LT(feetInView(*first), 1.0 / 3.0);

    int outside = 0;
    std::string firstOutside;
    for (const Json& r : rows) {
        if (r["state"] != "Playing") continue;
        const double size = r["camera"]["size"], feet = r["player"]["y"];
        const double bottom = r["camera"]["y"].get<double>() - size, top = bottom + 2 * size;
        if (bottom >= 0 && feet >= bottom && feet + kHeroHeight <= top) continue;
        if (outside++ == 0) firstOutside = "frame " + r["frame"].dump() + ", feet at " + r["player"]["y"].dump();
    }
    EXPECT_EQ(outside, 0) << "out of the view or below the map, first at " << firstOutside;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelFraming,
                         ::testing::Values(FramingCase{"Level 1", "level-data/level1-finish.input", true},
                                           FramingCase{"Level 2", kRunThenStand, false},
                                           FramingCase{"Level 6", "level-data/mainmenu/level6-finish.input", true}),
                         [](const auto& row) { return std::string("Level") + row.param.scene[6]; });

class Level1ToTheFlagProgram : public ProgramRunTest {};

// The character hops the stone block into the look point that shows the flag: it comes down to
// the ground before the show holds it still, rather than hanging in the air while the camera pans.
TEST_F(Level1ToTheFlagProgram, TheCharacterNeverHangsInTheAirWhileTheCameraShowsTheFlag) {
    const std::string script = readFile(std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level1-finish.input");
    const std::vector<Json> rows = run("--scene \"Level 1\" --frames 2300", script, "flag");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back()["state"], "Finish");
    double furthestView = 0;
    int hanging = 0;
    std::string firstHang;
    for (size_t i = 1; i < rows.size(); ++i) {
        const Json& was = rows[i - 1]["player"];
        const Json& is = rows[i]["player"];
        furthestView = std::max(furthestView, rows[i]["camera"]["x"].get<double>());
        const bool still = is["x"] == was["x"] && is["y"] == was["y"] && is["vy"] == was["vy"];
        if (is["grounded"] == true || !still) continue;
        if (hanging++ == 0) firstHang = "frame " + rows[i]["frame"].dump() + ", x " + is["x"].dump() + ", y " + is["y"].dump();
    }
    EXPECT_EQ(hanging, 0) << "still in the air, first at " << firstHang;
    EXPECT_GT(furthestView, 85.9) << "the camera showed the flag";
}

class LostBodyProgram : public ProgramRunTest {};

// Running into the first pool of Level 6: the body sinks to the level camera's bottom limit and
// stays there until the continue puts the character back.
TEST_F(LostBodyProgram, RestsAtTheBottomLimitOfTheLevel) {
    constexpr double kBottomLimit = -2;  // the level camera's limitBottom
    const std::vector<Json> rows = run("--scene \"Level 6\" --frames 430", "130 Right down\n", "pool");
    double lowest = 1e9;
    int resting = 0;
    for (const Json& r : rows) {
        if (r["state"] != "Waiting" || r["player"]["playing"] == true) continue;
        const double y = r["player"]["y"];
        lowest = std::min(lowest, y);
        if (y == kBottomLimit && r["player"]["vy"] == 0.0) ++resting;
    }
    EXPECT_GE(lowest, kBottomLimit - kTraceStep);
    EXPECT_GT(resting, 10) << "lowest at " << lowest;
}

}  // namespace
