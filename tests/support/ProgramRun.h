#pragma once
// Runs the real program as a player or a tool would, and reads back what it wrote: its output, its
// trace and its screenshots. Input scripts are built from the same lines a player's recording has.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "menus/navigation/ConsentWindowController.h"
#include "runtime/store/PrefsStore.h"
#include "session/GlobalValue.h"
#include "tests/support/TempFolder.h"

namespace programrun {

using Json = nlohmann::json;
namespace fs = std::filesystem;

struct RunResult {
    int exitCode;
    std::string out;  // standard output and error together
};

inline RunResult runProgram(const std::string& args) {
    const std::string cmd = std::string(PLATFORMER_BINARY_DIR) + "/app/platformer " + args + " 2>&1";
    RunResult r{-1, {}};
    std::FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    const int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline std::vector<Json> readTrace(const fs::path& file) {
    std::vector<Json> rows;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) rows.push_back(Json::parse(line));
    return rows;
}

/// Saves of a player who accepted the first start's notice before, so the main menu opens on its
/// start menu (a test of the notice itself starts from an empty save folder).
inline void acceptFirstStartNotice(const fs::path& saves) {
    rt::PrefsStore::open(saves).setInt(ConsentWindowController::kAcceptedKey, 1);
    rt::PrefsStore::close();
}

/// Saves of a player who has seen the opening comic, so Level 1 started from the map opens at once
/// (a test of the comic itself starts without).
inline void markOpeningStorySeen(const fs::path& saves) {
    rt::PrefsStore::open(saves);
    GlobalValue::storySeen("Story", true);
    rt::PrefsStore::close();
}

/// Saves of a returning player: the notice accepted and the opening comic seen.
inline void returningPlayer(const fs::path& saves) {
    acceptFirstStartNotice(saves);
    markOpeningStorySeen(saves);
}

/// A point on the 1280x720 UI, from the top-left.
struct UiPoint {
    int x, y;
};

/// Script lines: a pointer press and release at `p`, two frames apart.
inline std::string click(long long frame, UiPoint p) {
    const std::string at = " pointer " + std::to_string(p.x) + " " + std::to_string(p.y);
    return std::to_string(frame) + at + " down\n" + std::to_string(frame + 2) + at + " up\n";
}

/// Script lines: a control pressed and released two frames later.
inline std::string key(long long frame, const std::string& control) {
    return std::to_string(frame) + " " + control + " down\n" + std::to_string(frame + 2) + " " + control + " up\n";
}

/// An input script file with every event moved `by` frames later (comments and blank lines dropped).
inline std::string shifted(const std::string& file, long long by) {
    std::ifstream in(file);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find(' ');
        out += std::to_string(std::stoll(line.substr(0, space)) + by) + line.substr(space) + "\n";
    }
    return out;
}

/// The first trace row in `scene` (and, when given, in the session `state`), or null.
inline const Json* firstRow(const std::vector<Json>& rows, const std::string& scene, const char* state = nullptr) {
    for (const Json& r : rows)
        if (r["scene"] == scene && (!state || r["state"] == state)) return &r;
    return nullptr;
}

/// Distinct colours of a PNG, up to 16: a flat picture (blank, one colour) has one, a missing one 0.
inline size_t coloursIn(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return 0;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::set<Uint32> colours;
    for (int y = 0; y < s->h && colours.size() < 16; y += 7)
        for (int x = 0; x < s->w; x += 7) colours.insert(static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x]);
    SDL_FreeSurface(s);
    return colours.size();
}

/// Where a test's screenshots are kept for a person to look at: build/<dir>/screenshots/<group>/.
inline fs::path screenshot(const std::string& group, const std::string& name) {
    const fs::path folder = fs::path(PLATFORMER_BINARY_DIR) / "screenshots" / group;
    fs::create_directories(folder);
    return folder / (name + ".png");
}

/// Headless runs of the program on one save folder, each with its script, returning its trace.
class ProgramRunTest : public ::testing::Test {
protected:
    std::vector<Json> run(const std::string& args, const std::string& script, const std::string& name) {
        const fs::path trace = folder / (name + ".jsonl");
        const fs::path input = folder.write(name + ".input", script);
        EXPECT_EQ(runProgram("--headless --quiet " + args + " --save-dir " + saves().string() + " --input " + input.string() +
                             " --trace " + trace.string())
                      .exitCode,
                  0)
            << name;
        return readTrace(trace);
    }
    fs::path saves() const { return folder / "saves"; }

    TempFolder folder;
};

}  // namespace programrun
