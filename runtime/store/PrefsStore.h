#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/store/PrefsDatabase.h"

namespace rt {

/// The persistent key/value store: int, float and text values under text keys. Reads and writes go to
/// an in-memory map, so every write is seen by the next read at once and a read costs a hash lookup;
/// changes reach the file at flush points (save(), and tick() a few seconds after a write), each flush
/// one transaction. A kill at any moment leaves every key as the last completed flush wrote it, or as
/// the flush under way wrote it.
class PrefsStore {
public:
    /// The file name of the store inside its folder.
    static constexpr const char* fileName = "prefs.db";
    /// Real seconds a change may wait in memory before tick() flushes it.
    static constexpr float flushDelay = 2.0f;

    /// A store kept in memory only: nothing is saved (tests, and the game before a folder is opened).
    PrefsStore();
    /// A store backed by `file`, read in full now. An unreadable file is set aside and logged and the
    /// store starts empty; when no file can be opened at all the store works in memory only (logged).
    explicit PrefsStore(const std::filesystem::path& file);
    /// Flushes what is still unsaved.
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

    /// Writes take effect at once for reads and reach the file at the next flush point.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Flush point: writes every change since the last flush in one transaction. The program calls
    /// it at scene loads, pause and quit. A failed flush is logged and retried at the next one.
    void save();
    /// Call once per frame with the real time in seconds; flushes once a change is flushDelay old.
    void tick(float unscaledTime);

    /// True while some change has not reached the file yet.
    bool hasUnsavedChanges() const { return clearPending_ || !pending_.empty(); }
    /// False for a store kept in memory only.
    bool isPersistent() const { return database_ != nullptr; }

private:
    template <class T> T get(std::string_view key, T defaultValue) const;
    void set(std::string_view key, PrefsValue value);

    PrefsMap values_;
    PrefsChanges pending_;       // changed since the last flush
    bool clearPending_ = false;  // deleteAll() since the last flush
    std::optional<float> dirtySince_;  // tick time when the oldest unsaved change was first seen
    std::unique_ptr<PrefsDatabase> database_;
};

}  // namespace rt
