/*
 * Runs a designer's tool from the command line without building a window or a world. The layer
 * file and the behaviour classes are set up first, then either the object types are exported or
 * one map is checked.
 */
#include "app/LevelTools.h"

#include <cstdio>

#include "app/GameSetup.h"
#include "leveltools/MapCheck.h"
#include "leveltools/TiledTypes.h"
#include "runtime/core/Log.h"
#include "runtime/data/Assets.h"
#include "runtime/data/LayerFile.h"

namespace app {

// Must be true before runLevelTool is called, which takes an empty export folder to mean a map
// check.
bool asksForLevelTool(const Options& options) { return !options.checkMap.empty() || !options.exportTiledTypes.empty(); }

int runLevelTool(const Options& options) {
    rt::Log::setStderrEnabled(!options.quiet);
    std::string error;
    if (!rt::loadLayerFile(rt::Assets::path("layers.json"), error)) {
        std::fprintf(stderr, "platformer: %s\n", error.c_str());
        return 1;
    }
    registerAllBehaviours();
    if (!options.exportTiledTypes.empty()) {
        error = leveltools::TiledTypes::writeTo(options.exportTiledTypes);
        if (!error.empty()) std::fprintf(stderr, "platformer: --export-tiled-types: %s\n", error.c_str());
        return error.empty() ? 0 : 1;
    }
    // Findings are the tool's result, so they go to standard output, and a single one makes the
    // exit code 1.
    const std::vector<std::string> findings = leveltools::MapCheck::findings(options.checkMap);
    for (const std::string& line : findings) std::printf("%s\n", line.c_str());
    return findings.empty() ? 0 : 1;
}

}  // namespace app
