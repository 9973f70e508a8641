#include "runtime/input/InputRecorder.h"

#include "runtime/input/InputScript.h"

namespace rt {

bool InputRecorder::open(const std::string& file, uint64_t seed, std::string& error) {
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = file + ": cannot write the input recording";
        return false;
    }
    // A comment, so that readers of the plain format still take the file.
    out_ << "# platformer-input 1 seed=" << seed << '\n';
    return true;
}

void InputRecorder::write(int64_t frame, const InputEvent& event) {
    const std::string line = InputScript::format(frame, event);
    if (!line.empty()) out_ << line << '\n';
}

void InputRecorder::flush() { out_.flush(); }

}  // namespace rt
