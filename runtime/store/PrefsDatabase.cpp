#include "runtime/store/PrefsDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>

#include "runtime/core/Log.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

constexpr int schemaVersion = 1;
constexpr const char* selectAll = "SELECT key, value FROM prefs";
// Another copy of the program may hold the file briefly; wait no longer, as a flush runs inside a frame.
constexpr int busyTimeoutMs = 250;
// The companions SQLite keeps beside the file; they belong to it and move with it.
constexpr const char* companionSuffixes[] = {"-wal", "-shm"};

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

enum class Verdict { Ok, Unreadable, Failed };

struct Outcome {
    Verdict verdict = Verdict::Ok;
    std::string reason;
    bool ok() const { return verdict == Verdict::Ok; }
};

Outcome unreadable(std::string reason) { return {Verdict::Unreadable, std::move(reason)}; }

// Corruption and foreign files are the store's fault and are set aside; anything else (no access, busy,
// disk full) is the machine's, and the file is left alone.
Outcome sqliteFailure(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    const bool broken = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    return {broken ? Verdict::Unreadable : Verdict::Failed, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

Outcome exec(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Outcome{} : sqliteFailure(db, rc);
}

Statement prepare(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return Statement(statement);
}

Outcome queryInt(sqlite3* db, const char* sql, int& out) {
    int rc = SQLITE_OK;
    Statement statement = prepare(db, sql, rc);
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
    Statement statement = prepare(db, "PRAGMA quick_check", rc);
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

Outcome readValue(sqlite3_stmt* row, PrefsValue& out) {
    switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = sqlite3_column_int64(row, 1);
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                return unreadable("integer " + std::to_string(v) + " out of range");
            }
            out = static_cast<int>(v);
            return {};
        }
        case SQLITE_FLOAT: out = static_cast<float>(sqlite3_column_double(row, 1)); return {};
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
            out = std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 1)));
            return {};
        }
        // SQLite stores a bound NaN as NULL.
        case SQLITE_NULL: out = std::numeric_limits<float>::quiet_NaN(); return {};
        default: return unreadable("a value that is not an int, float or text");
    }
}

Outcome readValues(sqlite3* db, PrefsMap& values) {
    int rc = SQLITE_OK;
    Statement statement = prepare(db, selectAll, rc);
    if (rc != SQLITE_OK) return sqliteFailure(db, rc);
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        PrefsValue value;
        if (Outcome outcome = readValue(statement.get(), value); !outcome.ok()) return outcome;
        values.insert_or_assign(std::string(key, static_cast<size_t>(sqlite3_column_bytes(statement.get(), 0))),
                                std::move(value));
    }
    return rc == SQLITE_DONE ? Outcome{} : sqliteFailure(db, rc);
}

// Opens the file into `db` (which the caller closes, also on failure) and loads it.
Outcome load(const fs::path& file, sqlite3*& db, PrefsMap& values) {
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return sqliteFailure(db, rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    Outcome outcome = checkIntegrity(db);
    bool fresh = false;
    if (outcome.ok()) outcome = checkSchema(db, fresh);
    // Only a file known to be this store's (or empty) is changed: a foreign one is set aside untouched.
    if (outcome.ok()) outcome = configure(db);
    if (outcome.ok() && fresh) outcome = createSchema(db);
    if (outcome.ok()) outcome = readValues(db, values);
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

std::unique_ptr<PrefsDatabase> PrefsDatabase::open(const fs::path& file, PrefsMap& values) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

    sqlite3* db = nullptr;
    Outcome outcome = load(file, db, values);
    if (outcome.verdict == Verdict::Unreadable) {
        sqlite3_close(db);
        db = nullptr;
        values.clear();
        std::string error;
        if (const std::optional<fs::path> aside = setAside(file, error)) {
            Log::error("The saved data " + file.string() + " cannot be read (" + outcome.reason + "); moved it to " +
                       aside->string() + " and starting from defaults");
            outcome = load(file, db, values);
        } else {
            outcome = {Verdict::Failed, outcome.reason + "; " + error};
        }
    }
    if (!outcome.ok()) {
        sqlite3_close(db);
        values.clear();
        Log::error("Cannot open the saved data " + file.string() + " (" + outcome.reason +
                   "); starting from defaults and nothing will be saved");
        return nullptr;
    }
    return std::unique_ptr<PrefsDatabase>(new PrefsDatabase(file, db));
}

PrefsDatabase::~PrefsDatabase() { sqlite3_close(db_); }

bool PrefsDatabase::commit(bool clearAll, const PrefsChanges& changes) {
    if (writeChanges(clearAll, changes)) {
        failing_ = false;
        return true;
    }
    // Report a failing disk once, not at every retry.
    if (!failing_) Log::error("Cannot save to " + file_.string() + ": " + sqlite3_errmsg(db_));
    failing_ = true;
    if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
    return false;
}

bool PrefsDatabase::writeChanges(bool clearAll, const PrefsChanges& changes) {
    if (!exec(db_, "BEGIN IMMEDIATE").ok()) return false;
    if (clearAll && !exec(db_, "DELETE FROM prefs").ok()) return false;
    int rc = SQLITE_OK;
    const Statement put = prepare(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", rc);
    if (rc != SQLITE_OK) return false;
    const Statement erase = prepare(db_, "DELETE FROM prefs WHERE key = ?1", rc);
    if (rc != SQLITE_OK) return false;
    for (const auto& [key, value] : changes) {
        sqlite3_stmt* statement = value ? put.get() : erase.get();
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) bindValue(statement, 2, *value);
        if (sqlite3_step(statement) != SQLITE_DONE) return false;
    }
    return exec(db_, "COMMIT").ok();
}

}  // namespace rt
