#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;

namespace rt {

/// One stored value: an int, a float or a text.
using PrefsValue = std::variant<int, float, std::string>;

/// Hashes std::string and std::string_view alike, so lookups by view allocate nothing.
struct PrefsKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using PrefsMap = std::unordered_map<std::string, PrefsValue, PrefsKeyHash, std::equal_to<>>;
/// Keys changed since the last flush: the new value, or none when the key was deleted.
using PrefsChanges = std::unordered_map<std::string, std::optional<PrefsValue>, PrefsKeyHash, std::equal_to<>>;

/// The SQLite file behind a PrefsStore. Every commit is one transaction, and the file runs in WAL mode
/// with full sync, so a crash at any moment leaves each key with its old or its new value.
class PrefsDatabase {
public:
    /// Opens or creates `file` and reads every stored value into `values`. A file that is not a
    /// readable store (corrupt, not a database, another schema) is renamed aside, logged, and replaced
    /// by an empty store. Returns null (and logs why) when no store can be opened there at all.
    static std::unique_ptr<PrefsDatabase> open(const std::filesystem::path& file, PrefsMap& values);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    /// Writes the changes in one transaction (after deleting every row first when `clearAll`): all of
    /// them land or none. Returns false on failure, logging the first failure of a run of them.
    bool commit(bool clearAll, const PrefsChanges& changes);

    const std::filesystem::path& file() const { return file_; }

private:
    PrefsDatabase(std::filesystem::path file, sqlite3* db) : file_(std::move(file)), db_(db) {}
    bool writeChanges(bool clearAll, const PrefsChanges& changes);

    std::filesystem::path file_;
    sqlite3* db_;
    bool failing_ = false;  // the last commit failed; already logged
};

}  // namespace rt
