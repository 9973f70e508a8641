#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace leveltools {

/// Watches a set of files from a thread of its own, by their size and modification time (what any
/// editor's save changes, whether it writes in place or renames a new file over the old), so that
/// the frame only ever reads a flag. A change counts once the files have stayed still for one
/// interval: an editor's save in several writes is one change.
class FileWatcher {
public:
    explicit FileWatcher(std::vector<std::string> files,
                         std::chrono::milliseconds interval = std::chrono::milliseconds(150));
    ~FileWatcher();
    FileWatcher(const FileWatcher&) = delete;
    FileWatcher& operator=(const FileWatcher&) = delete;

    /// The files that changed since the last call (none: an empty list, without waiting or allocating).
    std::vector<std::string> takeChanges();
    /// Watches `files` from now on (a reloaded level may use others); their present state is the base.
    void watch(std::vector<std::string> files);

private:
    struct Stamp {
        std::filesystem::file_time_type time{};
        std::uintmax_t size = 0;
        bool exists = false;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const std::string& file);
    void run();

    const std::chrono::milliseconds interval_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<std::string> files_;
    std::vector<Stamp> stamps_;
    std::vector<std::string> settled_;  // changed and still since, for takeChanges
    std::atomic<bool> hasChanges_{false};
    std::thread thread_;
};

}  // namespace leveltools
