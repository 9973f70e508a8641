#pragma once
#include <string>
#include <vector>

#include "leveltools/FileWatcher.h"

namespace leveltools {

/// A map played from its file as the designer edits it: the map and every file it uses (tilesets,
/// their images, object templates, the game's templates) are watched off the frame, and a save
/// reloads the level in place between frames. A save that does not load leaves the last good level
/// running; error() says why until a good save.
class LiveReload {
public:
    explicit LiveReload(std::string mapFile);

    /// Between frames: reloads when a watched file has changed, else returns at once.
    void poll();
    /// Reloads after `changed` files were saved; "" or the error (also logged).
    std::string reload(const std::vector<std::string>& changed);
    /// Why the last reload failed, or "".
    const std::string& error() const { return error_; }
    /// The files watched: the map, the files it reads and every template loaded so far.
    std::vector<std::string> usedFiles() const;

private:
    std::string failed(std::string error);

    std::string mapFile_;
    FileWatcher watcher_;
    std::string error_;
};

}  // namespace leveltools
