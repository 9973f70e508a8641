#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "runtime/store/PrefsDatabase.h"
#include "runtime/store/PrefsKeyRoom.h"

namespace rt {

/// Commits a PrefsStore's changes to its file on a thread of its own, so the game's thread never waits
/// for the disk. Changes handed over while a commit runs are gathered into the next one. A failed
/// commit is logged (once for a run of failures) and its changes wait for the next hand-over.
class PrefsWriter {
public:
    /// Writes to `database` the keys of `known` and those added later by addKey().
    PrefsWriter(std::unique_ptr<PrefsDatabase> database, const PrefsEntries& known);
    /// Commits what was handed over and not yet written, then stops the thread.
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    /// Makes room for a key first written now, so that handing it over later allocates nothing.
    void addKey(std::string_view key);
    /// Copies the dirty entries of `entries` for the next commit (clearing their flags) and wakes the
    /// thread; never waits for the disk. The thread holds the hand-over buffer for a few microseconds
    /// at a time: unless `mayWait`, it returns false then, having handed nothing over. Allocates only
    /// for a key that was not added or a text longer than that key's last one.
    bool handOver(PrefsEntries& entries, bool clearAll, bool mayWait);
    /// Blocks until everything handed over so far was committed or failed; true when committed.
    bool waitUntilWritten();
    /// True while something handed over has not been committed yet.
    bool busy();
    /// True when the last commit failed: its changes wait for the next hand-over.
    bool failed() const { return failing_; }

private:
    void run();
    bool takeWork(bool& clearAll, std::uint64_t& ticket);

    std::unique_ptr<PrefsDatabase> database_;
    std::mutex mutex_;
    std::condition_variable work_, written_;
    // Shared with the game's thread, under mutex_:
    PrefsKeyRoom keyRoom_;              // handed_'s: adding a key allocates nothing
    PrefsEntries handed_;               // the latest value of each key handed over and not yet taken
    bool handedClear_ = false;          // a delete-all was handed over and not yet taken
    std::uint64_t handedTicket_ = 0;    // hand-overs so far
    std::uint64_t attemptedTicket_ = 0; // the last hand-over a finished commit included
    std::uint64_t writtenTicket_ = 0;   // the last hand-over a successful commit included
    bool stopping_ = false;
    // The writer's own, outside the lock:
    PrefsEntries batch_;  // what the next commit writes: taken hand-overs, and a failed commit's
    bool batchClear_ = false;
    std::atomic<bool> failing_ = false;  // the last commit failed; already logged
    std::thread thread_;  // last, so it starts once everything above is built
};

}  // namespace rt
