// The whole game through the program, as a new player meets it: from a fresh save the main menu
// with its first-start notice, then each level of the scene list started from the map with the
// remote's Return (the opening comic before the first), played to its end with its shipped script,
// and the level-complete panel's next button; the map must open each time on the level just
// unlocked, and each world must open with its first level. After the last level comes what its
// session names (the ending comic, which goes on to the main menu), else the main menu.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

constexpr UiPoint kNextLevel{640, 350};  // on the level-complete panel
constexpr int kLevelsPerWorld = 5;
// The menu presses: the notice's LET'S GO (a new game only), PLAY, the map's selected level.
constexpr long long kNotice = 10, kPlay = 40, kPickLevel = 70;
// What a level may take beyond its script's last press before it counts as stuck.
constexpr long long kSlackFrames = 900;
constexpr long long kComicFrames = 60 * 20;

const fs::path kSource = PLATFORMER_SOURCE_DIR;

/// The level numbers of the scene list, in order.
std::vector<int> levelsOfTheSceneList() {
    const Json list = Json::parse(readFile(kSource / "assets/scenes.json"));
    std::vector<int> levels;
    for (const std::string name : list["scenes"])
        if (name.rfind("Level ", 0) == 0) levels.push_back(std::stoi(name.substr(6)));
    std::sort(levels.begin(), levels.end());
    return levels;
}

/// The scene a level's session goes on to in place of the next level, or empty.
std::string nextSceneOf(int level) {
    const Json scene = Json::parse(readFile(kSource / "assets/scenes" / ("Level " + std::to_string(level) + ".json")));
    for (const Json& entity : scene["entities"])
        for (const Json& b : entity.value("behaviours", Json::array()))
            if (b["type"] == "GameManager") return b.value("nextSceneName", "");
    return {};
}

/// The shipped script that plays a level to its flag (the first boss's level: its fight), or empty.
fs::path scriptOf(int level) {
    const std::string n = std::to_string(level);
    for (const fs::path& p : {kSource / "tests/level-data" / ("level" + n + "-finish.input"),
                              kSource / "tests/level-data" / ("level" + n + "-fight.input"),
                              kSource / "tests/level-data/mainmenu" / ("level" + n + "-finish.input")})
        if (fs::exists(p)) return p;
    return {};
}

long long lastFrameOf(const fs::path& script) {
    long long last = 0;
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') last = std::max(last, std::stoll(line.substr(0, line.find(' '))));
    return last;
}

const Json* rowAt(const std::vector<Json>& rows, long long frame) {
    return frame >= 0 && frame < static_cast<long long>(rows.size()) ? &rows[static_cast<size_t>(frame)] : nullptr;
}

long long firstFrameIn(const std::vector<Json>& rows, const std::string& scene, const char* state = nullptr) {
    const Json* row = firstRow(rows, scene, state);
    return row ? (*row)["frame"].get<long long>() : -1;
}

class WholeGame : public ProgramRunTest {
protected:
    /// From the main menu to the level the map selects; the notice is accepted on the first start.
    static std::string pickFromTheMap(bool newGame) {
        return (newGame ? key(kNotice, "Return") : "") + key(kPlay, "Return") + key(kPickLevel, "Return");
    }

    /// A run that leaves the saves as they were.
    std::vector<Json> runOnACopy(const std::string& args, const std::string& script, const std::string& name) {
        const fs::path kept = folder / "kept-saves";
        fs::remove_all(kept);
        if (fs::exists(saves())) fs::copy(saves(), kept, fs::copy_options::recursive);
        const std::vector<Json> rows = run(args, script, name);
        fs::remove_all(saves());
        if (fs::exists(kept)) fs::rename(kept, saves());
        return rows;
    }

    /// Plays one level from the map and presses the level-complete panel's next button; returns the
    /// scenes that follow the level in that run (none when it was not finished).
    std::vector<std::string> playFromTheMap(int level, bool newGame, bool ending) {
        const std::string name = "Level " + std::to_string(level);
        const std::string file = "level" + std::to_string(level);  // the runs' file names
        SCOPED_TRACE(name);
        const fs::path script = scriptOf(level);
        EXPECT_FALSE(script.empty()) << "no shipped script plays " << name;
        if (script.empty()) return {};

        // Where the level begins depends on the menus (and on the comic): measured first, on a copy
        // of the saves, since what the probe sees (the comic, a tutorial) is remembered.
        const std::string pick = pickFromTheMap(newGame);
        const std::vector<Json> probe = runOnACopy("--scene MainMenu --frames " + std::to_string(kPickLevel + kComicFrames), pick, file + "-pick");
        const Json* map = rowAt(probe, kPickLevel - 1);
        EXPECT_TRUE(map && (*map)["selected"] == "WorldsChoose/Map/Content/" + name) << "the map did not open on " << name;
        if (map) {
            EXPECT_EQ((*map)["levelHighest"], level);
            EXPECT_EQ((*map)["worldReached"], (level - 1) / kLevelsPerWorld + 1) << "the level's world is not open";
        }
        const long long begins = firstFrameIn(probe, name);
        EXPECT_GT(begins, kPickLevel) << name << " did not load from the map";
        if (begins <= kPickLevel) return {};
        if (newGame) {
            const long long comic = firstFrameIn(probe, "Story");
            EXPECT_TRUE(comic > kPickLevel && comic < begins) << "a new game's first level did not open on the opening comic";
        }

        // The level's script, then the next button pressed until the panel takes it.
        const long long scriptEnds = begins + lastFrameOf(script);
        std::string presses = pick + shifted(script.string(), begins);
        for (long long f = scriptEnds + 60; f < scriptEnds + kSlackFrames; f += 30) presses += click(f, kNextLevel);
        const long long frames = scriptEnds + kSlackFrames + (ending ? kComicFrames : 60);
        const std::vector<Json> rows = run("--scene MainMenu --frames " + std::to_string(frames), presses, file);
        const long long finished = firstFrameIn(rows, name, "Finish");
        EXPECT_GT(finished, begins) << name << " was not finished within its time: it stood at x "
                                    << rows.back()["player"]["x"] << " in state " << rows.back()["state"];
        for (const Json& r : rows)
            if (r["scene"] == name && r["state"] == "Dead") {
                ADD_FAILURE() << "game over in " << name << " at frame " << r["frame"];
                break;
            }
        if (finished < 0) return {};
        std::vector<std::string> after;
        for (size_t f = static_cast<size_t>(finished); f < rows.size(); ++f)
            if (rows[f]["scene"] != name && (after.empty() || after.back() != rows[f]["scene"])) after.push_back(rows[f]["scene"]);
        if (!after.empty()) EXPECT_EQ(rows.back()["levelHighest"], level + 1) << "finishing " << name << " did not unlock the next level";
        return after;
    }
};

TEST_F(WholeGame, ANewGameIsPlayedFromTheMenuThroughEveryLevelToItsEnd) {
    const std::vector<int> levels = levelsOfTheSceneList();
    ASSERT_FALSE(levels.empty());
    ASSERT_EQ(levels.front(), 1);
    for (size_t i = 0; i < levels.size(); ++i) {
        const int level = levels[i];
        // The level whose session names a scene (the last level: the ending comic) goes there and
        // then to the main menu; the last one without goes to the main menu; the others to the next.
        const std::string named = nextSceneOf(level);
        const std::vector<std::string> expected = !named.empty()              ? std::vector<std::string>{named, "MainMenu"}
                                                  : i + 1 == levels.size() ? std::vector<std::string>{"MainMenu"}
                                                                            : std::vector<std::string>{"Level " + std::to_string(levels[i + 1])};
        ASSERT_EQ(playFromTheMap(level, i == 0, !named.empty()), expected) << "after Level " << level;
    }
}

}  // namespace
