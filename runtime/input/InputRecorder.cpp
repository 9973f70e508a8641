/*
 * Writes applied input events as script lines, with check() after each write keeping the first
 * failure in error_ until close() returns it, so write() and flush() report nothing themselves.
 */
#include "runtime/input/InputRecorder.h"

#include <cerrno>
#include <cstring>

#include "runtime/input/InputScript.h"

namespace rt {

bool InputRecorder::open(const std::string& file, uint64_t seed, std::string& error) {
    file_ = file;
    error_.clear();
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = file + ": cannot write the input recording: " + std::strerror(errno);
        return false;
    }
    // A comment, so that readers of the plain format still take the file.
    out_ << "# platformer-input 1 seed=" << seed << '\n';
    check();
    return true;
}

void InputRecorder::write(int64_t frame, const InputEvent& event) {
    const std::string line = InputScript::format(frame, event);
    if (!line.empty()) out_ << line << '\n';
    check();
}

void InputRecorder::flush() {
    out_.flush();
    check();
}

std::string InputRecorder::close() {
    if (!out_.is_open()) return error_;
    out_.flush();
    check();
    out_.close();
    check();
    return error_;
}

void InputRecorder::check() {
    // errno may change with the next library call, so the text is built here, and later failures
    // leave it alone.
    if (out_.fail() && error_.empty()) error_ = file_ + ": cannot write the input recording: " + std::strerror(errno);
}

}  // namespace rt
