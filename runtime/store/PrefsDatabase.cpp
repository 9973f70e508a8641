#include "runtime/store/PrefsDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>
#include <vector>

#include "runtime/core/Log.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

constexpr int schemaVersion = 1;
constexpr const char* selectAll = "SELECT key, value FROM prefs";
constexpr const char* deleteKey = "DELETE FROM prefs WHERE key = ?1";
// Another copy of the program may hold the file briefly. Commits run off the frame and may wait a
// while; so do the open at start and the last flush at quit.
constexpr int busyTimeoutMs = 1000;
// The companions SQLite keeps beside the file; they belong to it and move with it.
constexpr const char* companionSuffixes[] = {"-wal", "-shm"};
// Ways to read a file that cannot be written, tried in turn: a plain read sees the latest commits
// but needs SQLite's companions; an immutable read needs nothing else, once no companion is left.
constexpr const char* readOnlyModes[] = {"?mode=ro", "?immutable=1"};

enum class Access { ReadWrite, ReadOnly };
enum class Verdict { Ok, Unreadable, ReadOnly, Failed };

struct Outcome {
    Verdict verdict = Verdict::Ok;
    std::string reason;
    bool ok() const { return verdict == Verdict::Ok; }
};

Outcome unreadable(std::string reason) { return {Verdict::Unreadable, std::move(reason)}; }

// Corruption and foreign files are the store's fault and are set aside; a file or folder that cannot
// be written is still read; anything else (busy, disk full) is the machine's, and the file is left alone.
Verdict verdictOf(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Verdict::Unreadable;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return Verdict::ReadOnly;
        default: return Verdict::Failed;
    }
}

Outcome sqliteFailure(sqlite3* db, int rc) { return {verdictOf(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)}; }

Outcome exec(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Outcome{} : sqliteFailure(db, rc);
}

SqliteStatement prepare(sqlite3* db, const char* sql, int& rc, unsigned flags = 0) {
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v3(db, sql, -1, flags, &statement, nullptr);
    return SqliteStatement(statement);
}

Outcome queryInt(sqlite3* db, const char* sql, int& out) {
    int rc = SQLITE_OK;
    SqliteStatement statement = prepare(db, sql, rc);
    if (rc != SQLITE_OK) return sqliteFailure(db, rc);
    rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) return sqliteFailure(db, rc);
    out = sqlite3_column_int(statement.get(), 0);
    return {};
}

// WAL with full sync: a commit is one appended, synced record, so a kill or power cut keeps it or drops it whole.
Outcome configure(sqlite3* db) {
    Outcome outcome = exec(db, "PRAGMA journal_mode = WAL");
    if (outcome.ok()) outcome = exec(db, "PRAGMA synchronous = FULL");
    return outcome;
}

Outcome checkIntegrity(sqlite3* db) {
    int rc = SQLITE_OK;
    SqliteStatement statement = prepare(db, "PRAGMA quick_check", rc);
    if (rc != SQLITE_OK) return sqliteFailure(db, rc);
    rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) return sqliteFailure(db, rc);
    const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    std::string verdict = first ? first : "";
    if (verdict == "ok") return {};
    std::ranges::replace(verdict, '\n', ' ');  // one log line
    return unreadable("integrity check: " + verdict);
}

// Sets `fresh` for a file with nothing in it yet; any other file must carry this store's schema.
Outcome checkSchema(sqlite3* db, bool& fresh) {
    int objects = 0;
    Outcome outcome = queryInt(db, "SELECT count(*) FROM sqlite_schema", objects);
    fresh = objects == 0;
    if (!outcome.ok() || fresh) return outcome;
    int version = 0;
    outcome = queryInt(db, "PRAGMA user_version", version);
    if (!outcome.ok()) return outcome;
    if (version != schemaVersion) {
        return unreadable("schema version " + std::to_string(version) + ", expected " +
                          std::to_string(schemaVersion));
    }
    int rc = SQLITE_OK;
    prepare(db, selectAll, rc);
    return rc == SQLITE_OK ? Outcome{} : unreadable(sqlite3_errmsg(db));  // no such table or column
}

Outcome createSchema(sqlite3* db) {
    // The value column has no type, so each value keeps the storage class it was written with.
    const std::string create = "BEGIN IMMEDIATE;"
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
        "PRAGMA user_version = " + std::to_string(schemaVersion) + ";"
        "COMMIT";
    return exec(db, create.c_str());
}

std::string columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, column)));
}

// The value of the row, or none with `problem` saying why it is not one this store writes.
std::optional<PrefsValue> readValue(sqlite3_stmt* row, std::string& problem) {
    switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = sqlite3_column_int64(row, 1);
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
            problem = "integer " + std::to_string(v) + " out of range";
            return std::nullopt;
        }
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, 1));
        case SQLITE_TEXT: return columnText(row, 1);
        // SQLite stores a bound NaN as NULL.
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
        default: problem = "a value that is not an int, float or text"; return std::nullopt;
    }
}

// One bad row costs its key only: it is left out with a warning and named in `dropped`.
Outcome readValues(sqlite3* db, const fs::path& file, PrefsEntries& values, std::vector<std::string>& dropped) {
    int rc = SQLITE_OK;
    SqliteStatement statement = prepare(db, selectAll, rc);
    if (rc != SQLITE_OK) return sqliteFailure(db, rc);
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        std::string key = columnText(statement.get(), 0);
        std::string problem;
        if (std::optional<PrefsValue> value = readValue(statement.get(), problem)) {
            entryFor(values, key) = PrefsEntry{std::move(value), false};
            continue;
        }
        Log::warning("The saved data " + file.string() + " holds an unreadable value under \"" + key + "\" (" + problem +
                     "); dropped that key and kept the rest");
        dropped.push_back(std::move(key));
    }
    return rc == SQLITE_DONE ? Outcome{} : sqliteFailure(db, rc);
}

Outcome dropRows(sqlite3* db, const std::vector<std::string>& keys) {
    int rc = SQLITE_OK;
    SqliteStatement erase = prepare(db, deleteKey, rc);
    for (size_t i = 0; rc == SQLITE_OK && i < keys.size(); ++i) {
        sqlite3_bind_text(erase.get(), 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
        rc = sqlite3_step(erase.get()) == SQLITE_DONE ? sqlite3_reset(erase.get()) : sqlite3_errcode(db);
    }
    return rc == SQLITE_OK ? Outcome{} : sqliteFailure(db, rc);
}

// SQLite's URI form of a path: the characters that would end the path are escaped.
std::string fileUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr char hex[] = "0123456789abcdef";
            uri += {'%', hex[(c >> 4) & 0xf], hex[c & 0xf]};
        } else {
            uri += c;
        }
    }
    return uri;
}

Outcome openConnection(const fs::path& file, Access access, const char* readOnlyMode, sqlite3*& db) {
    const int rc = access == Access::ReadWrite
        ? sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        : sqlite3_open_v2((fileUri(file) + readOnlyMode).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) return sqliteFailure(db, rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // SQLite falls back to reading a write-protected file without saying so.
    if (access == Access::ReadWrite && sqlite3_db_readonly(db, "main") == 1) return {Verdict::ReadOnly, "the file is write-protected"};
    return {};
}

// Opens the file into `db` (which the caller closes, also on failure) and loads it.
Outcome load(const fs::path& file, Access access, const char* readOnlyMode, sqlite3*& db, PrefsEntries& values) {
    Outcome outcome = openConnection(file, access, readOnlyMode, db);
    if (outcome.ok()) outcome = checkIntegrity(db);
    bool fresh = false;
    if (outcome.ok()) outcome = checkSchema(db, fresh);
    // Only a file known to be this store's (or empty) is changed: a foreign one is set aside untouched.
    const bool writes = access == Access::ReadWrite;
    if (outcome.ok() && writes) outcome = configure(db);
    if (outcome.ok() && writes && fresh) outcome = createSchema(db);
    std::vector<std::string> dropped;
    if (outcome.ok() && !fresh) outcome = readValues(db, file, values, dropped);
    if (outcome.ok() && writes) outcome = dropRows(db, dropped);
    if (!writes && outcome.verdict == Verdict::ReadOnly) outcome.verdict = Verdict::Failed;
    return outcome;
}

// Reads a file that cannot be written, in the first of the read-only modes that works.
Outcome loadReadOnly(const fs::path& file, sqlite3*& db, PrefsEntries& values) {
    Outcome outcome;
    for (const char* mode : readOnlyModes) {
        sqlite3_close(db);
        db = nullptr;
        values.clear();
        outcome = load(file, Access::ReadOnly, mode, db, values);
        if (outcome.verdict != Verdict::Failed) break;
    }
    return outcome;
}

std::string utcTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

// Renames the file and its companions to an unused "<file>.corrupt-<UTC time>" name; returns that name.
std::optional<fs::path> setAside(const fs::path& file, std::string& error) {
    const fs::path base = withSuffix(file, ".corrupt-" + utcTimestamp());
    fs::path aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = withSuffix(base, "-" + std::to_string(n));
    fs::rename(file, aside, ec);
    if (ec) {
        error = "cannot move it to " + aside.string() + ": " + ec.message();
        return std::nullopt;
    }
    for (const char* suffix : companionSuffixes) {
        if (fs::exists(withSuffix(file, suffix), ec)) fs::rename(withSuffix(file, suffix), withSuffix(aside, suffix), ec);
    }
    return aside;
}

void bindValue(sqlite3_stmt* statement, int index, const PrefsValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, index, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, index, static_cast<double>(*f));
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
}

}  // namespace

void SqliteStatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsDatabase::Opened PrefsDatabase::open(const fs::path& file, PrefsEntries& values) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

    sqlite3* db = nullptr;
    PrefsCondition condition = PrefsCondition::Saving;
    Outcome outcome = load(file, Access::ReadWrite, "", db, values);
    if (outcome.verdict == Verdict::ReadOnly) {
        const std::string reason = outcome.reason;
        outcome = loadReadOnly(file, db, values);
        if (outcome.ok()) {
            sqlite3_close(db);
            Log::warning("The saved data " + file.string() + " cannot be written (" + reason +
                         "); playing with the progress it holds, but nothing will be saved");
            return {nullptr, PrefsCondition::ReadOnly};
        }
    }
    if (outcome.verdict == Verdict::Unreadable) {
        sqlite3_close(db);
        db = nullptr;
        values.clear();
        std::string error;
        if (const std::optional<fs::path> aside = setAside(file, error)) {
            Log::error("The saved data " + file.string() + " cannot be read (" + outcome.reason + "); moved it to " +
                       aside->string() + " and starting from defaults");
            condition = PrefsCondition::SetAside;
            outcome = load(file, Access::ReadWrite, "", db, values);
        } else {
            outcome = {Verdict::Failed, outcome.reason + "; " + error};
        }
    }
    std::unique_ptr<PrefsDatabase> database;
    if (outcome.ok()) {
        database.reset(new PrefsDatabase(file, db));
        if (!database->prepareStatements()) outcome = {Verdict::Failed, database->error()};
    }
    if (!outcome.ok()) {
        if (database) database.reset();
        else sqlite3_close(db);
        values.clear();
        Log::error("Cannot open the saved data " + file.string() + " (" + outcome.reason +
                   "); starting from defaults and nothing will be saved");
        return {nullptr, PrefsCondition::Unavailable};
    }
    return {std::move(database), condition};
}

PrefsDatabase::~PrefsDatabase() {
    for (SqliteStatement* statement : {&begin_, &commit_, &rollback_, &clear_, &put_, &erase_}) statement->reset();
    sqlite3_close(db_);
}

bool PrefsDatabase::prepareStatements() {
    const std::pair<SqliteStatement*, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&clear_, "DELETE FROM prefs"},
        {&put_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
        {&erase_, deleteKey},
    };
    for (const auto& [statement, sql] : statements) {
        int rc = SQLITE_OK;
        *statement = prepare(db_, sql, rc, SQLITE_PREPARE_PERSISTENT);
        if (rc != SQLITE_OK) return fail();
    }
    return true;
}

bool PrefsDatabase::commit(bool clearAll, const PrefsEntries& entries) {
    if (writeEntries(clearAll, entries)) return true;
    if (!sqlite3_get_autocommit(db_)) run(rollback_.get());
    return false;
}

bool PrefsDatabase::writeEntries(bool clearAll, const PrefsEntries& entries) {
    if (!run(begin_.get())) return false;
    if (clearAll && !run(clear_.get())) return false;
    for (const auto& [key, entry] : entries) {
        if (!entry.dirty) continue;
        sqlite3_stmt* statement = entry.value ? put_.get() : erase_.get();
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (entry.value) bindValue(statement, 2, *entry.value);
        if (!run(statement)) return false;
    }
    return run(commit_.get());
}

// Steps a statement to its end and makes it ready for the next use.
bool PrefsDatabase::run(sqlite3_stmt* statement) {
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    // The message belongs to this failure: read it before anything else talks to SQLite.
    if (!done) fail();
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);  // they point into entries that change between commits
    return done;
}

bool PrefsDatabase::fail() {
    error_ = sqlite3_errmsg(db_);
    return false;
}

}  // namespace rt
