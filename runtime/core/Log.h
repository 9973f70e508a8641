#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class LogLevel { Info, Warning, Error };

/// One log line as written.
struct LogLine {
    LogLevel level;
    std::string message;
};

/// The process-wide log: every line goes to standard error, to the log file once one is opened, and to
/// any capture (tests). Messages are written exactly as given.
class Log {
public:
    static void info(std::string_view message);
    static void warning(std::string_view message);
    static void error(std::string_view message);
    static void write(LogLevel level, std::string_view message);

    /// Appends lines to this file from now on; returns false (and logs why) if it cannot be opened.
    static bool openFile(const std::string& path);
    static void closeFile();
    /// Standard error output can be silenced (the headless runner's --quiet, noisy tests).
    static void setStderrEnabled(bool enabled);
    static const char* levelName(LogLevel level);
};

/// Collects every line logged while it lives; tests assert on what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    bool contains(LogLevel level, std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace rt
