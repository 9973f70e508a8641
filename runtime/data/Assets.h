#pragma once
#include <string>
#include <string_view>

namespace rt {

/// Where the game's data lives. Resource paths ("LevelMap/Final Level/Level Map 1", "hero/idle_0")
/// are relative to it: templates/, scenes/, sprites/, sounds/, music/, fonts/, tiles/.
class Assets {
public:
    /// The folder: set by setRoot, else $PLATFORMER_ASSETS, else "assets" beside the program's
    /// folders, else the source tree's assets/ the build was made from.
    static const std::string& root();
    static void setRoot(std::string folder);
    /// root() + "/" + relative.
    static std::string path(std::string_view relative);
    /// The whole file, or false when it cannot be read.
    static bool readFile(const std::string& file, std::string& out);
};

}  // namespace rt
