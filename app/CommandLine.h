#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

/// One --screenshot FRAME=FILE.png request.
struct ScreenshotRequest {
    long long frame;
    std::string file;
};

/// What the program was asked to do.
struct Options {
    bool headless = false;
    std::string scene;      ///< --scene NAME (default: the first scene of the list)
    std::string map;        ///< --map FILE: a level map played in the level scene
    long long frames = -1;  ///< --frames N (headless: how many frames; window: quit after N)
    std::string input;      ///< --input FILE: scripted input
    std::string record;     ///< --record FILE: write what was pressed
    std::string trace;      ///< --trace FILE, "-" = standard output
    std::vector<std::string> watch;  ///< --watch Type.field,...
    std::string saveDir;    ///< --save-dir DIR
    unsigned long long seed = 1;
    std::vector<ScreenshotRequest> screenshots;
    std::string devAds;     ///< --dev-ads succeed|fail: the development advertising service, and how its videos end
    bool debugPhysics = false;
    bool dev = false;       ///< --dev: the developers' keyboard shortcuts
    bool quiet = false;     ///< no log lines on standard error
    std::string exportTiledTypes;  ///< --export-tiled-types DIR: write Tiled's object types there, then quit
    std::string checkMap;   ///< --check-map FILE: report what is wrong with a level map, then quit
    bool help = false;
};

/// Parses the arguments; on a bad one returns nothing and sets `error` to one line saying why.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error);

/// The usage text printed by --help.
const char* usageText();

}  // namespace app
