/*
 * Passes changed preferences to a writer thread through two buffers: handOver() copies dirty
 * entries into handed_ under mutex_, and takeWork() carries them on into batch_, which run()
 * commits with the lock released. Tickets number the hand-overs, so waiting and busy checks
 * compare counters instead of looking at entries. Entries stay dirty in batch_ until a commit
 * succeeds, so a failed batch merges with the next hand-over, newer values replacing older ones.
 */
#include "runtime/store/PrefsWriter.h"

#include "runtime/core/Log.h"

namespace rt {
namespace {

// Copies the dirty entries of `from` into `to`, reusing the entries `to` already has for those keys.
void carry(PrefsEntries& from, PrefsEntries& to) {
    for (auto& [key, entry] : from) {
        if (!entry.dirty) continue;
        PrefsEntry& carried = entryFor(to, key);
        carried.value = entry.value;
        carried.dirty = true;
        entry.dirty = false;
    }
}

void markWritten(PrefsEntries& entries) {
    for (auto& [key, entry] : entries) entry.dirty = false;
}

}  // namespace

PrefsWriter::PrefsWriter(std::unique_ptr<PrefsDatabase> database, const PrefsEntries& known)
    : database_(std::move(database)), handed_(keyRoom_.resource()), thread_([this] { run(); }) {
    handed_.reserve(PrefsKeyRoom::keys);
    for (const auto& [key, entry] : known) addKey(key);
}

PrefsWriter::~PrefsWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_one();
    thread_.join();
}

void PrefsWriter::addKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    entryFor(handed_, key);
}

bool PrefsWriter::handOver(PrefsEntries& entries, bool clearAll, bool mayWait) {
    {
        std::unique_lock lock(mutex_, std::defer_lock);
        if (mayWait) lock.lock();
        else if (!lock.try_lock()) return false;
        carry(entries, handed_);
        handedClear_ = handedClear_ || clearAll;
        ++handedTicket_;
    }
    work_.notify_one();
    return true;
}

bool PrefsWriter::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = handedTicket_;
    // Waits on attempts, not successes, so a failed commit also ends the wait: with ticket 5,
    // attempted 5 and written 4, this returns false.
    written_.wait(lock, [&] { return attemptedTicket_ >= ticket; });
    return writtenTicket_ >= ticket;
}

bool PrefsWriter::busy() {
    std::lock_guard lock(mutex_);
    return writtenTicket_ < handedTicket_;
}

void PrefsWriter::run() {
    bool clearAll = false;
    std::uint64_t ticket = 0;
    while (takeWork(clearAll, ticket)) {
        // A delete-all from a failed commit is still owed, so it is kept even when the new
        // hand-over has none.
        batchClear_ = batchClear_ || clearAll;
        const bool written = database_->commit(batchClear_, batch_);
        if (written) {
            markWritten(batch_);
            batchClear_ = false;
        } else if (!failing_) {
            Log::error("Cannot save to " + database_->file().string() + ": " + database_->error());
        }
        failing_ = !written;
        {
            std::lock_guard lock(mutex_);
            // Changed under the lock so a waiter cannot check the old value and then sleep through
            // the notification.
            attemptedTicket_ = ticket;
            if (written) writtenTicket_ = ticket;
        }
        written_.notify_all();
    }
}

// Waits for a hand-over and moves it into the batch; false once stopping with nothing left to take.
bool PrefsWriter::takeWork(bool& clearAll, std::uint64_t& ticket) {
    std::unique_lock lock(mutex_);
    work_.wait(lock, [&] { return stopping_ || handedTicket_ > attemptedTicket_; });
    // Stopping alone does not end the loop: with 5 handed over and 4 attempted, the fifth is still
    // taken first.
    if (handedTicket_ == attemptedTicket_) return false;
    carry(handed_, batch_);
    clearAll = handedClear_;
    handedClear_ = false;
    ticket = handedTicket_;
    return true;
}

}  // namespace rt
