#pragma once

#include "app/CommandLine.h"

namespace app {

/// Whether the options ask for a designer's tool (--check-map, --export-tiled-types) rather than play.
bool asksForLevelTool(const Options& options);

/// Runs that tool over the game's registry and data: the exit code, after its lines on standard
/// output (findings) or one error line on standard error.
int runLevelTool(const Options& options);

}  // namespace app
