#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/input/InputEvent.h"

namespace rt {

/// Scripted input, one event per line:
///   <frame> <key> down|up            SDL key names: "Space", "Left Ctrl", "Keypad Enter"
///   <frame> pad:<button> down|up     SDL game controller names: "pad:a", "pad:dpleft", "pad:start"
///   <frame> pad:<axis> <value>       "pad:leftx -1", "pad:righttrigger 0.5"
///   <frame> pointer <x> <y> down|move|up   1280x720 UI units; "pointer:2" for a second touch
/// "#" starts a comment. Lines apply at the start of their frame (the first frame is 1).
class InputScript {
public:
    struct Line {
        int64_t frame;
        InputEvent event;
    };

    /// Reads a script file; nothing, with `error` = "file:line: what is wrong", on a bad line.
    static std::optional<InputScript> load(const std::string& file, std::string& error);
    /// Reads script text; `fileName` is only for error messages.
    static std::optional<InputScript> parse(std::string_view text, const std::string& fileName, std::string& error);
    /// The script line of one event, without a newline; empty when the control has no writable name.
    static std::string format(int64_t frame, const InputEvent& event);

    /// In frame order (lines of one frame keep their file order).
    const std::vector<Line>& lines() const { return lines_; }

private:
    std::vector<Line> lines_;
};

}  // namespace rt
