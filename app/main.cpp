/*
 * Parses the arguments and starts what they ask for: the usage text, a level tool or the game. A
 * bad command line exits with 2, apart from the 1 of a failed run.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/LevelTools.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<app::Options> options = app::parseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "platformer: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::usageText(), stdout);
        return 0;
    }
    if (app::asksForLevelTool(*options)) return app::runLevelTool(*options);
    return app::Program(std::move(*options)).run();
}
