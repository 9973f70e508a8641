// Level 1 begun from the main menu in a new game: the tutorial opens as play begins and stands the
// game still, whatever the player holds or pauses, until it is closed; the saved progress keeps it
// from opening again.
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

constexpr UiPoint kPlay{640, 367};
constexpr UiPoint kLevel1{336, 448};
constexpr UiPoint kGotIt{640, 546};
constexpr long long kClose = 300;

class TutorialProgram : public ProgramRunTest {
protected:
    void SetUp() override { returningPlayer(saves()); }
    std::vector<Json> play(const std::string& closing, const std::string& name) {
        const std::string shots = " --screenshot 220=" + (folder.path() / (name + "-220.png")).string() +
                                  " --screenshot 290=" + (folder.path() / (name + "-290.png")).string();
        return run("--scene MainMenu --frames 400" + shots,
                   click(10, kPlay) + click(50, kLevel1) + "191 Right down\n" + closing, name);
    }
    static long long firstPlaying(const std::vector<Json>& rows) {
        for (const Json& r : rows)
            if (r["scene"] == "Level 1" && r["state"] == "Playing") return r["frame"];
        return 0;
    }
};

TEST_F(TutorialProgram, FreezesTheGameUntilClosedAndOpensOnceAGame) {
    // Pausing and resuming meanwhile leaves it frozen.
    const std::vector<Json> rows = play(key(240, "Escape") + key(260, "Escape") + click(kClose, kGotIt), "first");
    ASSERT_EQ(rows.size(), 400u);
    const long long begins = firstPlaying(rows);
    ASSERT_GT(begins, 0);
    ASSERT_LT(begins + 5, 220);
    const Json& frozen = rows[static_cast<size_t>(begins + 3)];
    for (long long f = begins + 3; f < kClose; ++f) {
        const Json& r = rows[static_cast<size_t>(f - 1)];
        ASSERT_EQ(r["time"], frozen["time"]) << "game time ran in frame " << f;
        ASSERT_EQ(r["player"]["x"], frozen["player"]["x"]) << "the character moved in frame " << f;
    }
    EXPECT_EQ(readFile(folder.path() / "first-220.png"), readFile(folder.path() / "first-290.png"))
        << "nothing on the screen moves while the tutorial is open";
    const Json& after = rows[static_cast<size_t>(kClose + 30)];
    EXPECT_GT(after["time"].get<double>(), frozen["time"].get<double>());
    EXPECT_GT(after["player"]["x"].get<double>(), frozen["player"]["x"].get<double>()) << "closed, the game goes on";

    // The same game again: no tutorial, play runs on.
    const std::vector<Json> again = play("", "again");
    ASSERT_EQ(again.size(), 400u);
    const long long replay = firstPlaying(again);
    ASSERT_GT(replay, 0);
    EXPECT_GT(again[250]["time"].get<double>(), again[static_cast<size_t>(replay + 3)]["time"].get<double>());
}

}  // namespace
