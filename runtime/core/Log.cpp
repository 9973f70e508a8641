/*
 * Sends each message, under one mutex, to standard error, an open log file and every registered
 * capture. Captures register themselves on construction and leave on destruction, so the list
 * holds pointers it does not own. The shared state is a function-local static, made on first use.
 */
#include "runtime/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace rt {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool toStderr = true;
    std::vector<LogCapture*> captures;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

const char* Log::levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::info(std::string_view message) { write(LogLevel::Info, message); }
void Log::warning(std::string_view message) { write(LogLevel::Warning, message); }
void Log::error(std::string_view message) { write(LogLevel::Error, message); }

void Log::write(LogLevel level, std::string_view message) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // A string_view need not end in a null character, so the length is passed to the format.
    const int len = static_cast<int>(message.size());
    if (s.toStderr) std::fprintf(stderr, "[%s] %.*s\n", levelName(level), len, message.data());
    if (s.file) {
        std::fprintf(s.file, "[%s] %.*s\n", levelName(level), len, message.data());
        // Flushed per line so that lines already written survive a crash of the process.
        std::fflush(s.file);
    }
    for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(message)});
}

bool Log::openFile(const std::string& path) {
    // Opened before the lock is taken: error() locks the same non-recursive mutex and would
    // deadlock. A failed open also leaves the current file in use.
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) {
        error("cannot open log file " + path);
        return false;
    }
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = f;
    return true;
}

void Log::closeFile() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::setStderrEnabled(bool enabled) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
}

LogCapture::LogCapture() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // Removed under the lock, so no writer can reach lines_ after it is gone.
    std::erase(s.captures, this);
}

bool LogCapture::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.message.find(text) != std::string::npos; });
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.message.find(text) != std::string::npos;
    });
}

}  // namespace rt
