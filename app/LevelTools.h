#pragma once

#include "app/CommandLine.h"

namespace app {

/// Whether the options ask for a designer's tool (--export-tiled-types) rather than play.
bool asksForLevelTool(const Options& options);

/// Runs that tool over the game's registry and data: the exit code, after one error line on
/// standard error when it fails.
int runLevelTool(const Options& options);

}  // namespace app
