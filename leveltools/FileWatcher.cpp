/*
 * Compares the stamps of a list of files on a background thread and hands the settled changes to
 * the thread that asks. run() keeps a changed file in a list of its own until a look finds nothing
 * new, then moves it to settled_, which takeChanges() empties. The mutex guards the shared lists;
 * the atomic flag spares takeChanges() the lock while nothing has settled.
 */
#include "leveltools/FileWatcher.h"

#include <algorithm>
#include <utility>

namespace leveltools {

FileWatcher::FileWatcher(std::vector<std::string> files, std::chrono::milliseconds interval) : interval_(interval) {
    watch(std::move(files));
    thread_ = std::thread([this] { run(); });
}

FileWatcher::~FileWatcher() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::vector<std::string> FileWatcher::takeChanges() {
    if (!hasChanges_.load(std::memory_order_acquire)) return {};
    std::lock_guard lock(mutex_);
    hasChanges_ = false;
    return std::exchange(settled_, {});
}

void FileWatcher::watch(std::vector<std::string> files) {
    // Stamped before the lock is taken, so these disk reads do not hold up run().
    std::vector<Stamp> stamps;
    for (const std::string& f : files) stamps.push_back(stampOf(f));
    std::lock_guard lock(mutex_);
    files_ = std::move(files);
    stamps_ = std::move(stamps);
}

FileWatcher::Stamp FileWatcher::stampOf(const std::string& file) {
    std::error_code ec;
    Stamp s;
    s.time = std::filesystem::last_write_time(file, ec);
    // A missing file gets the default stamp, so both its deletion and its return compare as
    // changes.
    if (ec) return {};
    s.size = std::filesystem::file_size(file, ec);
    s.exists = !ec;
    return s;
}

void FileWatcher::run() {
    std::vector<std::string> moving;  // changed in the last look: not settled yet
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, interval_, [this] { return stopping_; })) {
        std::vector<std::string> changed;
        for (size_t i = 0; i < files_.size(); ++i) {
            const Stamp now = stampOf(files_[i]);
            if (now == stamps_[i]) continue;
            stamps_[i] = now;
            changed.push_back(files_[i]);
        }
        if (!changed.empty()) {
            // One more change in any watched file holds back the whole list for another interval.
            moving.insert(moving.end(), changed.begin(), changed.end());
            continue;
        }
        for (std::string& f : moving)
            if (std::find(settled_.begin(), settled_.end(), f) == settled_.end()) settled_.push_back(std::move(f));
        moving.clear();
        if (!settled_.empty()) hasChanges_.store(true, std::memory_order_release);
    }
}

}  // namespace leveltools
