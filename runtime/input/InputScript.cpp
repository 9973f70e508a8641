/*
 * Converts between input scripts as text and InputEvents, in both directions. parse() cuts the
 * text into lines and words, reads the frame number and hands the words to readEvent(); the result
 * is a list sorted by frame, which Input::beginFrame() walks from front to back. format() does the
 * reverse for a single event, and the recorder writes its lines with it. The two must stay in
 * step: what format() writes, readEvent() has to read back as the same event.
 */
#include "runtime/input/InputScript.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "runtime/input/Input.h"

namespace rt {
namespace {

constexpr std::string_view kPadPrefix = "pad:";
constexpr std::string_view kPointer = "pointer";

// The words are views into `line`, so they are valid only as long as the script text is. Splitting
// at '\r' too lets files with Windows line ends parse. A blank or comment line gives no words, and
// parse() skips it.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size() || line[i] == '#') break;  // a word starting with # begins the comment
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Only finite numbers: "nan" and "inf" read as floats but would poison every cast and sum downstream.
bool readFloat(std::string_view s, float& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

bool readFrame(std::string_view s, int64_t& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "12a"; without it that would read as frame 12.
    return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

std::string joined(const std::vector<std::string_view>& words, size_t first, size_t last) {
    std::string s;
    for (size_t i = first; i < last; ++i) {
        if (i > first) s += ' ';
        s += words[i];
    }
    return s;
}

// Reads the words after the frame; returns the error text, empty when the line is good.
std::string readEvent(const std::vector<std::string_view>& w, InputEvent& e) {
    // parse() has checked that there are at least two words, so w[1] exists.
    const std::string_view control = w[1];
    if (control == kPointer || control.starts_with("pointer:")) {
        if (w.size() != 5) return "expected \"<frame> pointer <x> <y> down|move|up\"";
        int id = 0;
        if (control != kPointer) {
            const std::string_view n = control.substr(kPointer.size() + 1);
            const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), id);
            if (ec != std::errc() || end != n.data() + n.size() || id < 0 || id >= Input::kMaxPointers)
                return "pointer id must be 0 to " + std::to_string(Input::kMaxPointers - 1);
        }
        PointerEvent p{id, PointerPhase::Move, {}};
        if (!readFloat(w[2], p.position.x) || !readFloat(w[3], p.position.y))
            return "bad pointer position \"" + joined(w, 2, 4) + "\" (expected two finite numbers)";
        if (w[4] == "down") p.phase = PointerPhase::Down;
        else if (w[4] == "move") p.phase = PointerPhase::Move;
        else if (w[4] == "up") p.phase = PointerPhase::Up;
        else return "expected down, move or up, not \"" + std::string(w[4]) + "\"";
        e = InputEvent::touch(p);
        return {};
    }
    const std::string_view last = w.back();
    // Three words are the minimum: in "5 down" the last word would otherwise serve as both key
    // name and state.
    const bool edge = w.size() >= 3 && (last == "down" || last == "up");
    if (control.starts_with(kPadPrefix)) {
        const std::string name(control.substr(kPadPrefix.size()));
        // An axis takes a number and a button takes down or up, so the name decides which form the
        // line must have; axis names are tried first.
        const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
        if (axis != SDL_CONTROLLER_AXIS_INVALID) {
            float v = 0;
            if (w.size() != 3 || !readFloat(last, v) || v < -1 || v > 1)
                return "expected \"<frame> pad:" + name + " <value from -1 to 1>\"";
            e = InputEvent::padAxis(axis, v);
            return {};
        }
        const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
        if (button == SDL_CONTROLLER_BUTTON_INVALID) return "unknown gamepad control \"" + std::string(control) + "\"";
        if (w.size() != 3 || !edge) return "expected \"<frame> pad:" + name + " down|up\"";
        e = InputEvent::padButton(button, last == "down");
        return {};
    }
    if (!edge) return "expected \"<frame> <key> down|up\"";
    // For "5 Left Ctrl down" this joins words 1 and 2, leaving out the frame and the final down.
    const std::string key = joined(w, 1, w.size() - 1);  // key names may hold spaces ("Left Ctrl")
    const SDL_Scancode sc = Input::scancode(key);
    if (sc == SDL_SCANCODE_UNKNOWN) return "unknown key \"" + key + "\"";
    e = InputEvent::key(sc, last == "down");
    return {};
}

void appendNumber(std::string& s, float v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);  // shortest text that reads back the same
    s.append(buf, ec == std::errc() ? end : buf);
}

}  // namespace

std::optional<InputScript> InputScript::load(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot read the input script";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), file, error);
}

std::optional<InputScript> InputScript::parse(std::string_view text, const std::string& fileName, std::string& error) {
    InputScript script;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNumber;
        const auto words = splitWords(line);
        if (words.empty()) continue;
        Line parsed{};
        std::string what;
        if (!readFrame(words[0], parsed.frame)) what = "expected a frame number, not \"" + std::string(words[0]) + "\"";
        else if (words.size() < 2) what = "expected a control after the frame";
        else what = readEvent(words, parsed.event);
        if (!what.empty()) {
            error = fileName + ":" + std::to_string(lineNumber) + ": " + what;
            // One bad line discards the whole script, so a caller never plays part of one.
            return std::nullopt;
        }
        script.lines_.push_back(parsed);
    }
    // Input::beginFrame() stops at the first line whose frame is still to come, so the list must
    // be in frame order. The stable sort keeps lines of the same frame in file order, or a down
    // and an up of one key could swap.
    std::stable_sort(script.lines_.begin(), script.lines_.end(),
                     [](const Line& a, const Line& b) { return a.frame < b.frame; });
    return script;
}

// For example, frame 12 with the left control key pressed gives "12 Left Ctrl down". An empty
// result means the event has no text form, and the recorder then writes no line.
std::string InputScript::format(int64_t frame, const InputEvent& e) {
    std::string s = std::to_string(frame) + ' ';
    switch (e.kind) {
        case InputEvent::Kind::Key: {
            const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(e.code));
            // Keys that would not read back (no name, or one with a comment sign) are left out.
            if (!*name || std::string_view(name).find('#') != std::string_view::npos) return {};
            s += name;
            s += e.down ? " down" : " up";
            return s;
        }
        case InputEvent::Kind::PadButton: {
            const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.code));
            // SDL returns null here for a code without a name, unlike SDL_GetScancodeName(), which
            // returns an empty string.
            if (!name) return {};
            s += kPadPrefix;
            s += name;
            s += e.down ? " down" : " up";
            return s;
        }
        case InputEvent::Kind::PadAxis: {
            const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(e.code));
            if (!name) return {};
            s += kPadPrefix;
            s += name;
            s += ' ';
            appendNumber(s, e.value);
            return s;
        }
        case InputEvent::Kind::Pointer: {
            s += kPointer;
            // Id 0 is written without a suffix, which readEvent() reads back as 0; id 3 becomes
            // "pointer:3".
            if (e.pointer.id != 0) s += ':' + std::to_string(e.pointer.id);
            s += ' ';
            appendNumber(s, e.pointer.position.x);
            s += ' ';
            appendNumber(s, e.pointer.position.y);
            static constexpr const char* phases[] = {" down", " move", " up"};
            // The phase's numeric value picks the word, so the array must keep the order of
            // PointerPhase.
            s += phases[static_cast<int>(e.pointer.phase)];
            return s;
        }
    }
    return {};
}

}  // namespace rt
