#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/store/PrefsDatabase.h"
#include "runtime/store/PrefsKeyRoom.h"
#include "runtime/store/PrefsWriter.h"

namespace rt {

/// The persistent key/value store: int, float and text values under text keys. Reads and writes go to
/// an in-memory map, so every write is seen by the next read at once and a read costs a hash lookup;
/// changes reach the file at flush points (save(), and tick() a few seconds after a write), each flush
/// one transaction committed on a thread of its own, so the frame never waits for the disk. A kill at
/// any moment leaves every key as the last completed commit wrote it, or as the commit under way wrote it.
class PrefsStore {
public:
    /// The file name of the store inside its folder.
    static constexpr const char* fileName = "prefs.db";
    /// Real seconds a change may wait in memory before tick() flushes it.
    static constexpr float flushDelay = 2.0f;

    /// A store kept in memory only: nothing is saved (tests, and the game before a folder is opened).
    PrefsStore();
    /// A store backed by `file`, read in full now. An unreadable file is set aside and logged and the
    /// store starts empty; a file that cannot be written is read and nothing is saved; when no file
    /// can be opened at all the store works in memory only. condition() tells which, and each is logged.
    explicit PrefsStore(const std::filesystem::path& file);
    /// Flushes what is still unsaved and waits until it is written.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// The process-wide store: the one open() made, else an in-memory one.
    static PrefsStore& instance();
    /// Replaces the process-wide store (flushing and closing the old one first) by the store in `dir`.
    static PrefsStore& open(const std::filesystem::path& dir);
    /// Flushes and closes the process-wide store; call at quit. instance() then starts an in-memory one.
    static void close();

    /// The value under `key`, or `defaultValue` when the key is missing or holds another type.
    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    bool hasKey(std::string_view key) const;

    /// Writes take effect at once for reads and reach the file at the next flush point. Only a text
    /// longer than the key held before allocates (and a key's first write once PrefsKeyRoom::keys are taken).
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Flush point: hands every change since the last flush to the writing thread, to be committed in
    /// one transaction; returns at once (should the writer hold its buffer at that instant, the next
    /// tick hands them over). The program calls it at scene loads, pause and quit. A failed commit is
    /// logged and retried at the next flush point.
    void save();
    /// Waits until the file holds what the flush points so far asked for; false when that commit
    /// failed. Never inside a frame: it waits for the disk.
    bool waitUntilWritten();
    /// Call once per frame with the real time in seconds; flushes once a change is flushDelay old.
    void tick(float unscaledTime);

    /// True while some change has not reached the file yet.
    bool hasUnsavedChanges() const;
    /// False for a store whose changes are not saved (in memory, read-only, unavailable).
    bool isPersistent() const { return writer_ != nullptr; }
    /// How the saved data was found when the store opened.
    PrefsCondition condition() const { return condition_; }

private:
    const PrefsValue* find(std::string_view key) const;
    template <class T> T get(std::string_view key, T defaultValue) const;
    template <class T> void set(std::string_view key, T value);
    void markDirty(PrefsEntry& entry);
    void flush(bool mayWait);
    bool needsFlush() const { return dirty_ || clearPending_ || (writer_ && writer_->failed()); }

    PrefsKeyRoom keyRoom_;   // values_'s: a key's first write allocates nothing
    PrefsEntries values_{keyRoom_.resource()};  // every key seen; deleted ones without a value until they are written again
    bool dirty_ = false;         // some entry changed since the last flush
    bool clearPending_ = false;  // deleteAll() since the last flush
    bool handOverNextTick_ = false;  // the last flush point found the writer busy with its buffer
    std::optional<float> dirtySince_;  // tick time when the oldest unsaved change was first seen
    PrefsCondition condition_ = PrefsCondition::InMemory;
    std::unique_ptr<PrefsWriter> writer_;  // last: it stops, writing what it was handed, before the rest goes
};

}  // namespace rt
