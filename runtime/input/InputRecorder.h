#pragma once
#include <cstdint>
#include <fstream>
#include <string>

#include "runtime/input/InputEvent.h"

namespace rt {

/// Writes what was pressed as an input script, so that --input replays it to the same trace.
class InputRecorder {
public:
    /// Starts the file with its format line; false, with `error` set, when it cannot be written.
    bool open(const std::string& file, uint64_t seed, std::string& error);
    bool isOpen() const { return out_.is_open(); }
    /// Appends one applied event of frame `frame`.
    void write(int64_t frame, const InputEvent& event);
    /// Pushes written lines to the file (once a frame: a crash keeps what came before).
    void flush();
    /// Ends the file; the first write that failed, or "" when every line reached it. A recording cut
    /// short must never pass for a whole one.
    std::string close();

private:
    void check();

    std::ofstream out_;
    std::string file_;
    std::string error_;
};

}  // namespace rt
