// The first boss's meeting played through the program with the shipped fight script: the walk into
// the arena holds the hero, the camera pans over the arena, the lines are typed and pressed
// through, and then the boss starts to the fight's music.
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

const std::string kFight = std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level5-fight.input";
const std::string kWatch =
    "--watch \"DialogManager.isWorking,DialogManager.currentDialog,LeftText/TextTyper.isTyping,"
    "Boss Dialog/DialogUITrigger.isTalking,Boss/BOSS_1.isPlaying,SoundManager/AudioSource.clip\"";
constexpr float kArenaLeft = 8;  // the view's left bound the meeting sets: its x 14 less 6

const Json& watched(const Json& row, const char* field) { return row["watch"][field]; }

class BossDialogProgram : public ProgramRunTest {
protected:
    std::vector<Json> play(const std::string& script, int frames, const std::string& name) {
        return run("--scene \"Level 5\" --frames " + std::to_string(frames) + " " + kWatch, script, name);
    }
    static const Json& at(const std::vector<Json>& rows, long long frame) { return rows.at(static_cast<size_t>(frame - 1)); }
};

TEST_F(BossDialogProgram, TheMeetingHoldsTheHeroPansTypesTheLinesAndStartsTheBossToItsMusic) {
    const std::vector<Json> rows = play(readFile(kFight), 900, "fight");
    ASSERT_EQ(rows.size(), 900u);
    long long met = 0, opened = 0, closed = 0, started = 0;
    for (const Json& r : rows) {
        const long long f = r["frame"];
        if (!met && watched(r, "Boss Dialog/DialogUITrigger.isTalking") == true) met = f;
        if (!opened && watched(r, "DialogManager.isWorking") == true) opened = f;
        if (opened && !closed && watched(r, "DialogManager.isWorking") == false) closed = f;
        if (!started && watched(r, "Boss/BOSS_1.isPlaying") == true) started = f;
    }
    ASSERT_GT(met, 0) << "the walk never met the boss";
    ASSERT_GT(opened, met);
    ASSERT_GT(closed, opened) << "the script's presses never ended the dialogue";

    // Held from the meeting to the end, though Right stays down until frame 400.
    const double heldX = at(rows, met)["player"]["x"];
    for (long long f = met; f < closed; ++f) {
        ASSERT_EQ(at(rows, f)["player"]["x"], heldX) << "frame " << f;
        ASSERT_EQ(at(rows, f)["player"]["playing"], false) << "frame " << f;
    }
    // The pan: from where the walk left the view to the arena's left bound, before the first line.
    const double halfWidth = 6.5 * 1280.0 / 720.0;
    EXPECT_LT(at(rows, met)["camera"]["x"].get<double>(), kArenaLeft + halfWidth - 1);
    EXPECT_NEAR(at(rows, opened)["camera"]["x"].get<double>(), kArenaLeft + halfWidth, 0.01);

    // The first press (430) completes the hero's line, the second (470) goes on.
    EXPECT_EQ(watched(at(rows, 429), "LeftText/TextTyper.isTyping"), true);
    EXPECT_EQ(watched(at(rows, 440), "LeftText/TextTyper.isTyping"), false);
    EXPECT_EQ(watched(at(rows, 440), "DialogManager.currentDialog"), 1);
    EXPECT_EQ(watched(at(rows, 480), "DialogManager.currentDialog"), 2);

    // After the last line: the boss a second later, its music, and the hero free again.
    EXPECT_EQ(watched(at(rows, closed), "SoundManager/AudioSource.clip"), "music/world1");
    ASSERT_GT(started, closed);
    EXPECT_NEAR(static_cast<double>(started - closed), 60, 2);
    EXPECT_EQ(watched(at(rows, started), "SoundManager/AudioSource.clip"), "music/boss");
    EXPECT_EQ(at(rows, started)["player"]["playing"], true);
}

// Every kind of input goes on: the keyboard's and the remote's Return, keypad Enter, the pad's A
// and a touch on the speech box. The first press completes the typing, the second shows line 2.
TEST_F(BossDialogProgram, EveryControllerGoesOn) {
    const std::string walk = "130 Right down\n400 Right up\n";
    struct Case {
        const char* name;
        std::string presses;
    };
    const UiPoint box{640, 594};
    for (const Case& c : {Case{"return", key(430, "Return") + key(470, "Return")},
                          Case{"keypad", key(430, "Keypad Enter") + key(470, "Keypad Enter")},
                          Case{"pad", key(430, "pad:a") + key(470, "pad:a")},
                          Case{"touch", click(430, box) + click(470, box)}}) {
        SCOPED_TRACE(c.name);
        const std::vector<Json> rows = play(walk + c.presses, 500, c.name);
        ASSERT_EQ(rows.size(), 500u);
        EXPECT_EQ(watched(at(rows, 440), "DialogManager.currentDialog"), 1);
        EXPECT_EQ(watched(at(rows, 440), "LeftText/TextTyper.isTyping"), false);
        EXPECT_EQ(watched(at(rows, 490), "DialogManager.currentDialog"), 2);
    }
}

}  // namespace
