/*
 * Finds the data folder on first use, keeps it for later calls, and reads whole files. A setRoot
 * made before the first root() spares the search.
 */
#include "runtime/data/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL.h>

namespace rt {
namespace {

std::string& storedRoot() {
    static std::string root;
    return root;
}

std::string findRoot() {
    if (const char* env = std::getenv("PLATFORMER_ASSETS"); env && *env) return env;
    namespace fs = std::filesystem;
    if (char* base = SDL_GetBasePath()) {
        fs::path dir(base);
        SDL_free(base);
        // SDL's path ends in a separator, so the first step up only drops that: from
        // /game/build/bin/ the folders tried are bin (twice), build and game.
        for (int up = 0; up < 4 && !dir.empty(); ++up, dir = dir.parent_path())
            if (fs::is_regular_file(dir / "assets" / "scenes.json")) return (dir / "assets").string();
    }
#ifdef PLATFORMER_SOURCE_ASSETS
    return PLATFORMER_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

}  // namespace

const std::string& Assets::root() {
    std::string& r = storedRoot();
    if (r.empty()) r = findRoot();
    return r;
}

void Assets::setRoot(std::string folder) { storedRoot() = std::move(folder); }

std::string Assets::path(std::string_view relative) { return root() + "/" + std::string(relative); }

bool Assets::readFile(const std::string& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    // Copied as raw bytes; an empty file counts as read and gives an empty text.
    ss << in.rdbuf();
    out = ss.str();
    return static_cast<bool>(in) || in.eof();
}

}  // namespace rt
