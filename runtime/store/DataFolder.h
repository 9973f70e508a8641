#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace rt {

/// The user's data folder, where saved progress lives: SDL's per-user preference folder, or the
/// folder given with --save-dir.
class DataFolder {
public:
    /// The outcome of removing one entry of the folder.
    struct Removal {
        std::filesystem::path path;
        bool isFolder = false;
        std::string error;  ///< empty when the entry was removed
    };

    /// The folder, created if missing: the override when set, else SDL's preference folder for this
    /// program, else "save" in the working folder when SDL cannot name one (logged).
    static std::filesystem::path path();
    /// Uses `dir` from now on (--save-dir); an empty path returns to the default.
    static void setOverride(std::filesystem::path dir);

    /// Removes every file of the folder, then every sub-folder with its contents, in name order; a
    /// failure on one entry does not stop the others. Nothing happens when the folder does not exist.
    /// Close the PrefsStore first when it lives here: SQLite must not lose its files while open.
    static std::vector<Removal> deleteAll();
};

}  // namespace rt
