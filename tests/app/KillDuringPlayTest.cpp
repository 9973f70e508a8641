// The game killed (SIGKILL, as a phone's system or a pulled plug does) at random moments of play: the
// next start must load the saved progress, and nothing it had once found saved may go back.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

constexpr UiPoint kPlay{640, 367};
constexpr UiPoint kWorld1{520, 80};  // scrolls the map back to the first level once the second is open
constexpr UiPoint kLevel1{336, 448};
constexpr UiPoint kNextLevel{640, 350};  // on the level-complete panel
const std::string kLevel1Script = std::string(PLATFORMER_SOURCE_DIR) + "/tests/level-data/level1-finish.input";
const char* const kKeptValues[] = {"coins", "levelHighest", "worldReached", "deaths"};

// Starts the program without waiting for it.
pid_t start(const std::vector<std::string>& args) {
    const std::string program = std::string(PLATFORMER_BINARY_DIR) + "/app/platformer";
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

class KillDuringPlayTest : public ProgramRunTest {
protected:
    void SetUp() override { returningPlayer(saves()); }
};

// Kills the program once its trace has grown to `bytes` (or once it has ended by itself).
void killWhenTraceReaches(pid_t pid, const fs::path& trace, uintmax_t bytes) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        std::error_code ec;
        const uintmax_t written = fs::file_size(trace, ec);
        if ((!ec && written >= bytes) || std::chrono::steady_clock::now() > giveUp) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

TEST_F(KillDuringPlayTest, EveryNextStartLoadsAndNoSavedValueGoesBack) {
    const std::string pick = click(10, kPlay) + click(40, kWorld1) + click(50, kLevel1);
    const std::vector<Json> probe = run("--scene MainMenu --frames 150", pick, "probe");
    const Json* levelStart = firstRow(probe, "Level 1");
    ASSERT_NE(levelStart, nullptr);
    const long long begins = (*levelStart)["frame"];
    // Played from the menu to the flag and on to the next level, again and again: coins are picked up
    // and saved along the way, the level is unlocked and the scene loads flush.
    const fs::path script = folder.write("play.input", pick + shifted(kLevel1Script, begins) + click(begins + 2400, kNextLevel));
    const std::vector<std::string> play = {"--headless", "--quiet", "--scene", "MainMenu", "--frames", std::to_string(begins + 2600),
                                           "--input", script.string(), "--save-dir", saves().string(), "--trace"};
    // One whole run first: how long its trace grows tells where in the play a kill lands.
    std::vector<std::string> whole = play;
    whole.push_back((folder / "whole.jsonl").string());
    int status = 0;
    ::waitpid(start(whole), &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const uintmax_t traceSize = fs::file_size(folder / "whole.jsonl");

    std::mt19937 random(20261230);
    Json seen = Json::object();
    for (int kill = 0; kill < 12; ++kill) {
        const fs::path killedTrace = folder / ("killed" + std::to_string(kill) + ".jsonl");
        std::vector<std::string> args = play;
        args.push_back(killedTrace.string());
        const pid_t pid = start(args);
        ASSERT_GT(pid, 0);
        killWhenTraceReaches(pid, killedTrace, std::uniform_int_distribution<uintmax_t>(0, traceSize)(random));

        const fs::path trace = folder / ("start" + std::to_string(kill) + ".jsonl");
        const RunResult next = runProgram("--headless --scene MainMenu --frames 1 --save-dir " + saves().string() + " --trace " + trace.string());
        ASSERT_EQ(next.exitCode, 0) << next.out;
        EXPECT_EQ(next.out, "") << "after kill " << kill << " the start said: " << next.out;  // nothing set aside
        const std::vector<Json> rows = readTrace(trace);
        ASSERT_EQ(rows.size(), 1u);
        for (const char* key : kKeptValues) {
            if (seen.contains(key)) {
                EXPECT_GE(rows[0][key].get<int>(), seen[key].get<int>()) << key << " went back after kill " << kill;
            }
            seen[key] = rows[0][key];
        }
    }
}

}  // namespace
