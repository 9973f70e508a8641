#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace rt {

/// One stored value: an int, a float or a text.
using PrefsValue = std::variant<int, float, std::string>;

/// One key on its way to the file: its value, or none once deleted; `dirty` while the file lacks it.
/// Deleted keys stay as entries, so writing them again reuses their memory.
struct PrefsEntry {
    std::optional<PrefsValue> value;
    bool dirty = false;
};

/// Hashes std::string and std::string_view alike, so lookups by view allocate nothing.
struct PrefsKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

/// Every key with its entry. The map's memory resource also holds the key texts (see PrefsKeyRoom).
using PrefsEntries = std::pmr::unordered_map<std::pmr::string, PrefsEntry, PrefsKeyHash, std::equal_to<>>;

/// The entry of `key`, made without a value when the key is new.
inline PrefsEntry& entryFor(PrefsEntries& entries, std::string_view key) {
    if (const auto it = entries.find(key); it != entries.end()) return it->second;
    return entries.emplace(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple()).first->second;
}

struct SqliteStatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
};
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementDeleter>;

/// How the saved data was found when a store opened.
enum class PrefsCondition {
    InMemory,    ///< no file was asked for: nothing is saved
    Saving,      ///< read (or new), and changes are saved
    SetAside,    ///< the file could not be read: it was moved aside and a new one is saved
    ReadOnly,    ///< read, but the file or its folder cannot be written: nothing is saved
    Unavailable  ///< no file could be opened there: the game starts from defaults and nothing is saved
};

/// The SQLite file behind a PrefsStore. Every commit is one transaction, and the file runs in WAL mode
/// with full sync, so a crash at any moment leaves each key with its old or its new value. Its
/// statements are prepared once, when it opens.
class PrefsDatabase {
public:
    struct Opened {
        std::unique_ptr<PrefsDatabase> database;  ///< null unless the condition is Saving or SetAside
        PrefsCondition condition = PrefsCondition::Unavailable;
    };

    /// Opens or creates `file` and reads every stored value into `values`. A file that is not a
    /// readable store (corrupt, not a database, another schema) is renamed aside, logged, and replaced
    /// by an empty store; a value that is not an int, float or text is dropped with a warning. A file
    /// that cannot be written is read and left as it is (logged). Every outcome but Saving is logged.
    static Opened open(const std::filesystem::path& file, PrefsEntries& values);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    /// Writes the dirty entries in one transaction (after deleting every row first when `clearAll`):
    /// all of them land or none. On failure returns false and error() says what SQLite said.
    bool commit(bool clearAll, const PrefsEntries& entries);
    const std::string& error() const { return error_; }

    const std::filesystem::path& file() const { return file_; }

private:
    PrefsDatabase(std::filesystem::path file, sqlite3* db) : file_(std::move(file)), db_(db) {}
    bool prepareStatements();
    bool writeEntries(bool clearAll, const PrefsEntries& entries);
    bool run(sqlite3_stmt* statement);
    bool fail();

    std::filesystem::path file_;
    sqlite3* db_;
    SqliteStatement begin_, commit_, rollback_, clear_, put_, erase_;
    std::string error_;
};

}  // namespace rt
