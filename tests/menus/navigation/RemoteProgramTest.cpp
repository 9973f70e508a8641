// The game worked as a TV remote works it, through the real program: arrows and Return only inside
// every menu (the remote's Back only to pause a level), read back from the trace's selection.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/store/PrefsStore.h"
#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

const std::string kLevel1Script = std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level1-finish.input";

/// A remote's presses: each control pressed and released, `gap` frames after the one before.
class Presses {
public:
    explicit Presses(long long start, long long gap = 6) : frame_(start), gap_(gap) {}
    Presses& operator()(const std::string& control) {
        script_ += key(frame_, control);
        at_.push_back(frame_);
        frame_ += gap_;
        return *this;
    }
    const std::string& script() const { return script_; }
    /// The frame the i-th press went down.
    long long at(size_t i) const { return at_[i]; }
    long long next() const { return frame_; }

private:
    std::string script_;
    std::vector<long long> at_;
    long long frame_, gap_;
};

std::string selectedAt(const std::vector<Json>& rows, long long frame) {
    if (frame < 0 || frame >= static_cast<long long>(rows.size())) return "past the run";
    const Json& s = rows[static_cast<size_t>(frame)]["selected"];
    return s.is_null() ? "none" : s.get<std::string>();
}

/// The first frame from `from` on whose row matches, or -1.
long long firstFrame(const std::vector<Json>& rows, long long from, const std::function<bool(const Json&)>& matches) {
    for (size_t i = static_cast<size_t>(std::max(0LL, from)); i < rows.size(); ++i)
        if (matches(rows[i])) return static_cast<long long>(i);
    return -1;
}

std::function<bool(const Json&)> selecting(const std::string& path) {
    return [path](const Json& r) { return r["selected"] == path; };
}

class RemoteProgram : public ProgramRunTest {
protected:
    /// A run of a game installed afresh (each run replays the whole walk from the start), the
    /// opening comic seen.
    std::vector<Json> fresh(const std::string& args, const std::string& script, const std::string& name) {
        fs::remove_all(saves());
        markOpeningStorySeen(saves());
        return run(args, script, name);
    }
    /// A run of a game whose first-start notice was accepted before.
    std::vector<Json> returning(const std::string& args, const std::string& script, const std::string& name) {
        fs::remove_all(saves());
        returningPlayer(saves());
        return run(args, script, name);
    }
    /// Checks, press by press, where the selection went (the row a few frames after each press).
    static void expectWalk(const std::vector<Json>& rows, const Presses& p, const std::vector<std::string>& lands) {
        for (size_t i = 0; i < lands.size(); ++i) {
            EXPECT_EQ(selectedAt(rows, p.at(i) + 4), lands[i]) << "press " << i << " at frame " << p.at(i);
        }
    }
};

// A fresh game: the notice, settings, help, the exit question, the level map and the level grid,
// into the first level; there the pause panel, the deaths that spend the lives, the continue offer
// paid with coins, the game over and back to the main menu. A second start skips the notice.
TEST_F(RemoteProgram, EveryMenuFromTheNoticeToTheGameOverIsWorkedWithArrowsAndReturn) {
    Presses menus(10);
    menus("Return")                                              // LET'S GO
        ("Down")("Return")("Down")("Down")("Return")             // settings and back
        ("Up")("Up")("Return")("Return")                         // help and its close button
        ("Down")("Down")("Down")("Return")("Right")("Left")("Return")  // the exit question: stay
        ("Up")("Up")("Return")                                   // the level map
        ("Up")("Left")("Return")                                 // the level grid
        ("Return");                                              // level 1
    const std::vector<std::string> menuWalk = {
        "StartMenu/Play", "StartMenu/SettingsButton", "Settings/Window/SoundRow/Switch", "Settings/Window/MusicRow/Switch",
        "Settings/Window/Back", "StartMenu/SettingsButton", "StartMenu/Play", "StartMenu/Help", "Helper/Window/Close",
        "StartMenu/Help", "StartMenu/Play", "StartMenu/SettingsButton", "StartMenu/Exit", "ExitPanel/Window/Stay",
        "ExitPanel/Window/Quit", "ExitPanel/Window/Stay", "StartMenu/Exit", "StartMenu/SettingsButton", "StartMenu/Play",
        "WorldsChoose/Map/Content/Level 1", "WorldsChoose/World 1", "WorldsChoose/Levels", "LevelPages/Panel/Pages/Page 1/Level 1"};
    const std::string args = "--scene MainMenu --screenshot 5=" + screenshot("navigation", "first-start-notice").string();

    const std::vector<Json> probe = fresh(args + " --frames 700", menus.script(), "probe");
    EXPECT_EQ(selectedAt(probe, 5), "ConsentNotice/Overlay/Window/LetsGo") << "the first start shows the notice";
    expectWalk(probe, menus, menuWalk);
    const long long playing = firstFrame(probe, 0, [](const Json& r) { return r["scene"] == "Level 1" && r["state"] == "Playing"; });
    ASSERT_GT(playing, 0) << "the level grid's Return did not start level 1";

    // In play the arrows run and Return jumps; the remote's Back pauses. Then the arrows walk the
    // pause panel, Return resumes, and the character runs into the first pit until the lives are spent.
    // A new game's first level opens on its tutorial: Return closes it (GOT IT is selected).
    Presses pause(playing + 10);
    pause("Return")("AC Back")("Down")("Down")("Up")("Up")("Return");
    const std::string level = menus.script() + pause.script() + std::to_string(pause.next() + 10) + " Right down\n";
    std::vector<Json> rows = fresh(args + " --frames " + std::to_string(playing + 4200), level, "offer");
    expectWalk(rows, pause, {"none", "GamePause/Window/Resume", "GamePause/Window/Restart", "GamePause/Window/Home",
                             "GamePause/Window/Restart", "GamePause/Window/Resume", "none"});
    const long long offer = firstFrame(rows, pause.next(), selecting("SaveMe/Window/PayCoins"));
    ASSERT_GT(offer, 0) << "the continue offer never opened on its first button";

    // Return pays the coins and play goes on; the next death (no coins left) ends the game.
    Presses pay(offer + 5);
    pay("Return");
    rows = fresh(args + " --frames " + std::to_string(offer + 2400), level + pay.script(), "pay");
    const long long over = firstFrame(rows, pay.next(), selecting("Gameover/Window/TryAgain"));
    ASSERT_GT(over, 0) << "no game over after the paid continue";
    EXPECT_EQ(rows[static_cast<size_t>(over)]["state"], "Dead");
    EXPECT_NE(firstFrame(rows, offer + 10, [](const Json& r) { return r["state"] == "Playing"; }), -1) << "the paid continue did not resume";

    Presses home(over + 5);
    home("Right")("Left")("Right")("Return");
    const std::string letGo = std::to_string(over) + " Right up\n";  // the run is over: the arrow is let go
    rows = fresh(args + " --frames " + std::to_string(over + 200), level + pay.script() + letGo + home.script(), "home");
    expectWalk(rows, home, {"Gameover/Window/Home", "Gameover/Window/TryAgain", "Gameover/Window/Home"});
    EXPECT_EQ(rows.back()["scene"], "MainMenu") << "Return on the main menu button did not leave the level";

    const std::vector<Json> again = run("--scene MainMenu --frames 30", "", "again");
    EXPECT_EQ(selectedAt(again, 5), "StartMenu/Play") << "the accepted notice showed again on the next start";
    EXPECT_GT(coloursIn(screenshot("navigation", "first-start-notice")), 8u);
}

// Level 1 picked on the map with Return and played to its flag: the level-complete panel's
// buttons wrap round, and Return on its next button opens the second level.
TEST_F(RemoteProgram, TheLevelCompleteButtonsWrapAndReturnOpensTheNextLevel) {
    const std::string pick = key(10, "Return") + key(40, "Return");  // PLAY, then the map's first level
    const std::vector<Json> start = returning("--scene MainMenu --frames 150", pick, "pick");
    const Json* level = firstRow(start, "Level 1");
    ASSERT_NE(level, nullptr) << "Return on the map did not open level 1";
    const std::string play = pick + shifted(kLevel1Script, (*level)["frame"].get<long long>());

    const std::vector<Json> probe = returning("--scene MainMenu --frames 2800", play, "finish");
    const long long shown = firstFrame(probe, 0, selecting("GameFinish/Window/Buttons/Next"));
    ASSERT_GT(shown, 0) << "the level-complete panel did not open on its next button";

    Presses p(shown + 5);
    p("Down")("Down")("Down")("Up")("Down")("Return");
    const std::vector<Json> rows = returning("--scene MainMenu --frames " + std::to_string(shown + 200), play + p.script(), "next");
    expectWalk(rows, p, {"GameFinish/Window/Buttons/Restart", "GameFinish/Window/Buttons/Home", "GameFinish/Window/Buttons/Next",
                         "GameFinish/Window/Buttons/Home", "GameFinish/Window/Buttons/Next"});
    EXPECT_EQ(rows.back()["scene"], "Level 2");
}

// The developers' list of every level: S opens it with --dev only, and Return on a locked level
// opens it; a player's S does nothing (there up and Return open the help).
TEST_F(RemoteProgram, TheSKeysLevelListOpensAnyLevelWithDevOnly) {
    Presses p(10);
    p("S")("Up")("Return");
    for (const bool dev : {true, false}) {
        SCOPED_TRACE(dev ? "--dev" : "a player");
        const std::vector<Json> rows =
            returning(std::string("--scene MainMenu --frames 90") + (dev ? " --dev" : ""), p.script(), dev ? "dev" : "player");
        ASSERT_FALSE(rows.empty());
        if (dev) {
            EXPECT_EQ(selectedAt(rows, p.at(0) + 4), "SceneSelect/Panel/Window/List/Level 1");
            EXPECT_TRUE(rows.back()["scene"].get<std::string>().starts_with("Level ")) << "Return in the list opened no level";
            EXPECT_NE(rows.back()["scene"], "Level 1") << "up from the first level is the last one";
            EXPECT_EQ(rows.back()["levelHighest"], 1) << "the shortcut unlocked nothing";
        } else {
            expectWalk(rows, p, {"StartMenu/Play", "StartMenu/Help", "Helper/Window/Close"});
            for (const Json& r : rows) ASSERT_EQ(r["scene"], "MainMenu") << "frame " << r["frame"];
        }
    }
}

}  // namespace
