/*
 * Checks the preference store against real SQLite files, each test in its own temporary folder.
 * Setters change values that can be read back at once, save hands the changes over, and
 * waitUntilWritten tells whether they reached the file; a second store on the same path then shows
 * what is on disk. The later tests put the file in trouble with foreign or damaged contents, bad
 * rows, a refused write or missing permissions. They judge the result by the store's condition,
 * the captured log and the file itself.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "bench/support/AllocationCounter.h"
#include "runtime/core/Log.h"
#include "runtime/store/PrefsStore.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte as it is, so two results can be compared exactly. A file that
// cannot be opened gives an empty string.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The temporary stream closes at the end of the statement, so the bytes are in the file when this
// returns.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Goes to the file past the store, and sql may hold several statements. A failing ASSERT leaves
// only this helper, not the test that called it.
void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Directory order is unspecified, so callers may rely on the number of files but not on their
// order.
std::vector<fs::path> setAsideFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) out.push_back(entry.path());
    }
    return out;
}

TEST(PrefsStore, ValuesAreReadAtOnceAndSurviveReopening) {
    const TempFolder dir;
    const fs::path file = dir / rt::PrefsStore::fileName;
    // The smallest positive float shows up any loss of precision on the way to the file and back.
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float infinity = std::numeric_limits<float>::infinity();
    // The length is given because the literal holds a zero byte; without it the string would end
    // after "a".
    const std::string nul("a\0b", 3);
    // Runs on the store that was written and again on the reopened one, so memory and file have to
    // give the same answers.
    auto check = [&](const rt::PrefsStore& store) {
        EXPECT_EQ(store.getInt("Coins"), std::numeric_limits<int>::min());
        EXPECT_EQ(store.getInt("coins"), std::numeric_limits<int>::max());  // keys are case-sensitive
        EXPECT_EQ(store.getInt(""), 7);
        EXPECT_EQ(store.getFloat("power"), 0.1f);
        EXPECT_EQ(store.getFloat("tiny"), tiny);
        EXPECT_EQ(store.getFloat("far"), -infinity);
        // NaN is not equal to itself, so EXPECT_EQ could not pass here.
        EXPECT_TRUE(std::isnan(store.getFloat("nan")));
        EXPECT_EQ(store.getFloat("whole"), 3.0f);  // a float with no fraction stays a float
        EXPECT_EQ(store.getString("GUNTYPEtypeA"), "Пулемёт");
        EXPECT_EQ(store.getString("empty", "default"), "");
        EXPECT_EQ(store.getString(nul), nul);
        // A key of another type or no key at all reads the default.
        EXPECT_EQ(store.getInt("power", -1), -1);
        EXPECT_EQ(store.getFloat("Coins", -1), -1);
        EXPECT_EQ(store.getString("Coins", "x"), "x");
        EXPECT_EQ(store.getInt("missing", 42), 42);
        EXPECT_TRUE(store.hasKey("power"));
        EXPECT_FALSE(store.hasKey("missing"));
    };
    {
        rt::PrefsStore store(file);
        ASSERT_TRUE(store.isPersistent());
        store.setInt("Coins", 5);
        // The key is written twice before a flush, and the later value must win.
        store.setInt("Coins", std::numeric_limits<int>::min());
        store.setInt("coins", std::numeric_limits<int>::max());
        store.setInt("", 7);
        store.setFloat("power", 0.1f);
        store.setFloat("tiny", tiny);
        store.setFloat("far", -infinity);
        store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.setFloat("whole", 3.0f);
        store.setString("GUNTYPEtypeA", "Пулемёт");
        store.setString("empty", "");
        store.setString(nul, nul);
        check(store);
    }  // closing flushes
    rt::PrefsStore reopened(file);
    check(reopened);
}

// The keys of a level are first written in play (a pickup, a checkpoint): the store and its writer
// make room for keys when they open, so those writes reach no heap, long keys included.
TEST(PrefsStore, FirstWritesOfNewKeysAllocateNothingAndAreSaved) {
    const TempFolder dir;
    const fs::path file = dir / rt::PrefsStore::fileName;
    std::vector<std::string> keys;
    // Even numbers get the long key and odd ones the short. All are built before counting starts,
    // so their own allocations stay out of the difference.
    for (int i = 0; i < 100; ++i) keys.push_back((i % 2 ? "Level" : "AKeyLongerThanAnyShortStringBuffer") + std::to_string(i));
    {
        rt::PrefsStore store(file);
        const long before = allocationCountOnThisThread();
        for (int i = 0; i < 100; ++i) {
            // Multiples of 3 hold floats and the rest ints, so both setters are covered by the
            // count.
            if (i % 3) store.setInt(keys[i], i);
            else store.setFloat(keys[i], 0.5f * static_cast<float>(i));
        }
        store.deleteKey(keys[0]);
        // Key 0 held a float until now, so it changes its type as well.
        store.setInt(keys[0], -1);  // a deleted key written again
        // Taken before save, so only the setters and the delete are held to zero allocations.
        EXPECT_EQ(allocationCountOnThisThread() - before, 0);
        store.save();
        ASSERT_TRUE(store.waitUntilWritten());
    }
    const rt::PrefsStore reopened(file);
    EXPECT_EQ(reopened.getInt(keys[0]), -1);
    // Starts at 1 because key 0 was rewritten and is checked above.
    for (int i = 1; i < 100; ++i) {
        if (i % 3) EXPECT_EQ(reopened.getInt(keys[i]), i) << keys[i];
        else EXPECT_EQ(reopened.getFloat(keys[i]), 0.5f * static_cast<float>(i)) << keys[i];
    }
}

TEST(PrefsStore, DeletesReachTheFileInTheSameFlushAsLaterWrites) {
    const TempFolder dir;
    const fs::path file = dir / rt::PrefsStore::fileName;
    {
        rt::PrefsStore store(file);
        store.setInt("a", 1);
        store.setInt("b", 2);
        store.setInt("c", 3);
        store.save();
        store.deleteKey("a");
        EXPECT_FALSE(store.hasKey("a"));
        store.save();
        // The wipe and the writes after it go out in one flush, and their order matters. Applied
        // last, the wipe would take "c" and "a" with it; left out, it would let "b" survive.
        store.deleteAll();
        EXPECT_FALSE(store.hasKey("b"));
        store.setInt("c", 30);
        store.setInt("a", 10);
        store.save();
        EXPECT_TRUE(store.waitUntilWritten());
        EXPECT_FALSE(store.hasUnsavedChanges());
    }
    rt::PrefsStore reopened(file);
    EXPECT_EQ(reopened.getInt("a"), 10);
    EXPECT_FALSE(reopened.hasKey("b"));
    EXPECT_EQ(reopened.getInt("c"), 30);
}

TEST(PrefsStore, TickFlushesOnceAChangeIsAFewSecondsOld) {
    const TempFolder dir;
    const fs::path file = dir / rt::PrefsStore::fileName;
    rt::PrefsStore store(file);
    // Opens a second store on the file, so it sees what was committed and not what the first store
    // holds in memory. -1 means the key has not arrived.
    auto onDisk = [&] { return rt::PrefsStore(file).getInt("Coins", -1); };

    store.tick(10.0f);  // nothing to flush yet
    store.setInt("Coins", 1);
    // The wait starts at the first tick after the change, here at 10.5, and not at the change
    // itself. A tick 0.1 short of flushDelay must do nothing, and one at exactly flushDelay must
    // flush.
    store.tick(10.5f);
    store.tick(10.5f + rt::PrefsStore::flushDelay - 0.1f);
    EXPECT_EQ(onDisk(), -1);
    store.tick(10.5f + rt::PrefsStore::flushDelay);
    // The tick only hands the change over, so the test has to wait before it looks at the file.
    ASSERT_TRUE(store.waitUntilWritten());
    EXPECT_EQ(onDisk(), 1);

    // A new world starts its clock again: the wait counts from the first tick of the new clock.
    store.setInt("Coins", 2);
    store.tick(50.0f);
    // The clock jumps from 50 back to 1. If the wait still counted from 50, the tick at 1 +
    // flushDelay would come 49 seconds too early to flush.
    store.tick(1.0f);
    store.tick(1.0f + rt::PrefsStore::flushDelay - 0.1f);
    EXPECT_EQ(onDisk(), 1);
    store.tick(1.0f + rt::PrefsStore::flushDelay);
    ASSERT_TRUE(store.waitUntilWritten());
    EXPECT_EQ(onDisk(), 2);
}

// Another program holding the file's write lock stands in for a slow disk: the flush point must
// not wait for it, and the commit must land once the file is free.
TEST(PrefsStore, FlushPointReturnsWhileTheFileIsBusyAndTheCommitLandsAfter) {
    const TempFolder dir;
    const fs::path file = dir / rt::PrefsStore::fileName;
    rt::PrefsStore store(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would not lock until the first
    // statement that needs it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store.setInt("Coins", 7);
    store.save();
    EXPECT_TRUE(store.hasUnsavedChanges()) << "the flush point waited for the file";
    EXPECT_EQ(store.getInt("Coins"), 7);

    // The lock must be freed before the wait below, because this same thread holds it and the
    // store's commit cannot land until then.
    EXPECT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(store.waitUntilWritten());
    EXPECT_EQ(rt::PrefsStore(file).getInt("Coins"), 7);
}

struct UnreadableCase {
    // Becomes the end of the test's name, so it must be unique and use only characters gtest
    // allows there.
    const char* name;
    // Creates the unreadable file at the given path, where nothing exists yet.
    void (*make)(const fs::path& file);
    const char* reason;  // part of the logged error
};

void makeGarbage(const fs::path& file) { writeBytes(file, "this is not a database, just some text\n"); }

// A sound database that sets no user_version, which SQLite then reports as 0. That gives the
// reason "schema version 0".
void makeForeignDatabase(const fs::path& file) { runSql(file, "CREATE TABLE scores (name TEXT, score INT)"); }

// Version 1 gets past the version check, so the absent prefs table is what the store trips over.
void makeMissingTable(const fs::path& file) {
    runSql(file, "CREATE TABLE scores (name TEXT, score INT); PRAGMA user_version = 1");
}

// The prefs table is there, so the version number alone must be enough to turn the file away.
void makeFutureSchema(const fs::path& file) {
    runSql(file, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; PRAGMA user_version = 2");
}

void makeDamagedPages(const fs::path& file) {
    {
        // The store is closed at the end of this block, which flushes it, so the bytes read
        // afterwards are complete.
        rt::PrefsStore store(file);
        // 200 values of 100 characters make 20,000 bytes, well over the 12,288 that the size check
        // below asks for.
        for (int i = 0; i < 200; ++i) store.setString("key" + std::to_string(i), std::string(100, 'x'));
    }
    std::string bytes = readBytes(file);
    ASSERT_GT(bytes.size(), 4096u * 3);
    // The first 4096 bytes, which include the SQLite header, stay whole. The file therefore still
    // passes for a database, and the damage is left for the integrity check to find.
    for (size_t i = 4096; i < 4096 * 3; ++i) bytes[i] = static_cast<char>(0xA5);  // pages 2 and 3
    writeBytes(file, bytes);
}

class PrefsStoreUnreadable : public testing::TestWithParam<UnreadableCase> {};

TEST_P(PrefsStoreUnreadable, IsSetAsideLoggedAndReplacedByAnEmptyStore) {
    const TempFolder dir;
    const fs::path file = dir / rt::PrefsStore::fileName;
    GetParam().make(file);
    // Read before the store opens, as the store is about to move this file away and put a new one
    // in its place.
    const std::string original = readBytes(file);

    rt::LogCapture log;
    rt::PrefsStore store(file);
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(store.condition(), rt::PrefsCondition::SetAside);
    EXPECT_FALSE(store.hasKey("Coins"));
    EXPECT_EQ(store.getInt("Coins", 99999), 99999);

    const std::vector<fs::path> aside = setAsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    // Compared as a bool, so a mismatch does not print two whole binary files.
    EXPECT_TRUE(readBytes(aside[0]) == original) << "the set-aside file differs from the unreadable one";
    ASSERT_EQ(log.lines().size(), 1u);
    // This one line has to carry the original path, the new path and the reason, so that the old
    // file can be found again.
    const rt::LogLine& line = log.lines()[0];
    EXPECT_EQ(line.level, rt::LogLevel::Error);
    EXPECT_NE(line.message.find(file.string()), std::string::npos) << line.message;
    EXPECT_NE(line.message.find(aside[0].string()), std::string::npos) << line.message;
    EXPECT_NE(line.message.find(GetParam().reason), std::string::npos) << line.message;

    // The fresh store keeps what is written to it.
    store.setInt("Coins", 5);
    store.save();
    ASSERT_TRUE(store.waitUntilWritten());
    EXPECT_EQ(rt::PrefsStore(file).getInt("Coins"), 5);
}

// The reason must match the fault its function makes, or the file was turned away for something
// else. The last argument supplies the end of each test's name, such as "Garbage".
INSTANTIATE_TEST_SUITE_P(Files, PrefsStoreUnreadable,
    testing::Values(UnreadableCase{"Garbage", makeGarbage, "not a database"},
                    UnreadableCase{"ForeignDatabase", makeForeignDatabase, "schema version 0"},
                    UnreadableCase{"MissingTable", makeMissingTable, "no such table"},
                    UnreadableCase{"FutureSchema", makeFutureSchema, "schema version 2"},
                    UnreadableCase{"DamagedPages", makeDamagedPages, "integrity check"}),
    [](const testing::TestParamInfo<UnreadableCase>& param) { return std::string(param.param.name); });

// A value this store never writes costs its own key only, and only once: the row is dropped.
TEST(PrefsStore, BadRowIsDroppedWithAWarningAndTheOtherKeysAreKept) {
    struct Case {
        // An SQL literal, pasted unquoted into the UPDATE below.
        const char* value;
        const char* reason;
    };
    // The first value is a blob. 1099511627776 is 2 to the power of 40, and -2147483649 is one
    // below the lowest 32-bit int.
    const Case cases[] = {{"x'00ff'", "not an int, float or text"},
                          {"1099511627776", "integer 1099511627776 out of range"},
                          {"-2147483649", "integer -2147483649 out of range"}};
    for (const Case& c : cases) {
        const TempFolder dir;
        const fs::path file = dir / rt::PrefsStore::fileName;
        {
            rt::PrefsStore store(file);
            store.setInt("Coins", 250);
            store.setInt("LevelHighest", 3);
            store.setString("GUNTYPEtypeA", "rifle");
            store.setInt("Bullets", 4);
        }
        // Done while no store is open, so the bad value is in the file before the next store reads
        // it.
        runSql(file, ("UPDATE prefs SET value = " + std::string(c.value) + " WHERE key = 'Bullets'").c_str());

        rt::LogCapture log;
        {
            rt::PrefsStore store(file);
            // One bad row must not count as an unreadable file: the store goes on saving, and no
            // file is set aside.
            EXPECT_EQ(store.condition(), rt::PrefsCondition::Saving) << c.value;
            EXPECT_EQ(store.getInt("Coins"), 250) << c.value;
            EXPECT_EQ(store.getInt("LevelHighest"), 3) << c.value;
            EXPECT_EQ(store.getString("GUNTYPEtypeA"), "rifle") << c.value;
            EXPECT_FALSE(store.hasKey("Bullets")) << c.value;
        }
        EXPECT_TRUE(setAsideFiles(dir.path()).empty()) << c.value;
        ASSERT_EQ(log.lines().size(), 1u) << c.value;
        const rt::LogLine& line = log.lines()[0];
        EXPECT_EQ(line.level, rt::LogLevel::Warning);
        for (const std::string& part : {file.string(), std::string("\"Bullets\""), std::string(c.reason)})
            EXPECT_NE(line.message.find(part), std::string::npos) << line.message;

        log.clear();
        // By now the store above has closed, and the drop must have reached the file. Another
        // opening therefore finds nothing to warn about.
        EXPECT_EQ(rt::PrefsStore(file).getInt("Coins"), 250) << c.value;
        EXPECT_TRUE(log.lines().empty()) << c.value << ": the bad row was read again";
    }
}

// A trigger stands in for a disk that refuses the write: the store must log SQLite's own words and
// keep the changes for the next flush point.
TEST(PrefsStore, FailedSaveLogsTheReasonOnceAndIsRetriedAtTheNextFlush) {
    const TempFolder dir;
    const fs::path file = dir / rt::PrefsStore::fileName;
    rt::PrefsStore store(file);
    store.setInt("Coins", 1);
    store.save();
    // Puts 1 in the file before the trigger exists, which gives the check after the failures a
    // known old value.
    ASSERT_TRUE(store.waitUntilWritten());
    // RAISE(ABORT) undoes the statement and passes its text on as SQLite's error message, which
    // the log line must repeat.
    runSql(file, "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'the disk said no'); END");

    rt::LogCapture log;
    // Two failures in a row with different values: the log must stay at one line, and the later
    // value, 3, is the one that has to be saved in the end.
    for (int coins : {2, 3}) {
        store.setInt("Coins", coins);
        store.save();
        EXPECT_FALSE(store.waitUntilWritten());
        EXPECT_TRUE(store.hasUnsavedChanges());
    }
    ASSERT_EQ(log.lines().size(), 1u) << "a run of failures is reported once";
    EXPECT_EQ(log.lines()[0].level, rt::LogLevel::Error);
    EXPECT_EQ(log.lines()[0].message, "Cannot save to " + file.string() + ": the disk said no");
    EXPECT_EQ(rt::PrefsStore(file).getInt("Coins"), 1);

    runSql(file, "DROP TRIGGER refuse");
    // This tick starts the wait and the next one ends it. No setter is called in between, so it is
    // the kept changes that get flushed.
    store.tick(0.0f);
    store.tick(rt::PrefsStore::flushDelay);  // the failed changes wait no other write
    EXPECT_TRUE(store.waitUntilWritten());
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_EQ(rt::PrefsStore(file).getInt("Coins"), 3);
}

// Runs `check` in a forked process that file permissions bind (root gives itself up to nobody);
// true when it found nothing wrong.
bool checkedAsAnOrdinaryUser(const fs::path& dir, const std::function<void()>& check) {
    // The check's failures are recorded in the child's own memory, so the exit status is what
    // carries the verdict back to the parent.
    constexpr uid_t nobody = 65534;
    const bool root = geteuid() == 0;
    if (root) {
        // The owner permission bits bind only the owner, so the files go to the user the child
        // will become. A caller that is not root already owns them.
        for (const auto& entry : fs::recursive_directory_iterator(dir)) EXPECT_EQ(chown(entry.path().c_str(), nobody, nobody), 0);
        EXPECT_EQ(chown(dir.c_str(), nobody, nobody), 0);
    }
    const pid_t pid = fork();
    if (pid == 0) {
        // The group is changed first, because after setuid the process no longer has the right to
        // do so.
        if (root && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(2);
        check();
        // _exit skips the destructors, so the child neither removes the parent's temporary folder
        // nor runs on into the remaining tests.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child that crashed or was killed by a signal counts as failed too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A folder or file the player cannot write still holds readable progress: it is played with, and
// the log says that nothing will be saved.
TEST(PrefsStore, UnwritableFileIsReadAndLeftAsItIs) {
    struct Case {
        const char* name;
        fs::perms folder, file;
    };
    const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // On a folder the exec bits allow reaching the files inside, so the database can still be
    // opened.
    const fs::perms listable = readable | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // The first case leaves the file writable but lets nothing be created beside it; the second is
    // the reverse. Either one alone must make the store read-only.
    const Case cases[] = {{"read-only folder", listable, readable | fs::perms::owner_write},
                          {"write-protected file", listable | fs::perms::owner_write, readable}};
    for (const Case& c : cases) {
        const TempFolder dir;
        const fs::path file = dir / rt::PrefsStore::fileName;
        {
            rt::PrefsStore store(file);
            store.setInt("Coins", 250);
            store.setString("GUNTYPEtypeA", "rifle");
        }
        const std::string original = readBytes(file);
        fs::permissions(file, c.file);
        fs::permissions(dir.path(), c.folder);
        EXPECT_TRUE(checkedAsAnOrdinaryUser(dir.path(), [&] {
            // The capture is created inside the child, where the store does its logging.
            rt::LogCapture log;
            rt::PrefsStore store(file);
            EXPECT_EQ(store.condition(), rt::PrefsCondition::ReadOnly) << c.name;
            EXPECT_FALSE(store.isPersistent()) << c.name;
            EXPECT_EQ(store.getInt("Coins"), 250) << c.name;
            EXPECT_EQ(store.getString("GUNTYPEtypeA"), "rifle") << c.name;
            EXPECT_TRUE(log.contains(rt::LogLevel::Warning, file.string())) << c.name;
            EXPECT_TRUE(log.contains(rt::LogLevel::Warning, "nothing will be saved")) << c.name;
            store.setInt("Coins", 1);
            store.save();
            // The new value counts for this session even though it cannot be saved, and the byte
            // comparison below shows that the file did not get it.
            EXPECT_EQ(store.getInt("Coins"), 1) << c.name;
        })) << c.name << ": see the failures above";
        // The folder becomes writable again so that its contents can be removed at the end of the
        // test.
        fs::permissions(dir.path(), fs::perms::owner_all);
        EXPECT_TRUE(readBytes(file) == original) << c.name << ": the file was changed";
        EXPECT_TRUE(setAsideFiles(dir.path()).empty()) << c.name;
    }
}

TEST(PrefsStore, FileThatCannotBeOpenedLeavesItAloneAndKeepsValuesInMemory) {
    const TempFolder dir;
    const fs::path file = dir / rt::PrefsStore::fileName;
    // SQLite cannot open a folder as a database. It must not be set aside like a damaged file, so
    // it has to be there unchanged afterwards.
    fs::create_directory(file);  // a folder where the file should be

    rt::LogCapture log;
    rt::PrefsStore store(file);
    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(store.condition(), rt::PrefsCondition::Unavailable);
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, file.string()));
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_TRUE(setAsideFiles(dir.path()).empty());

    store.setInt("Coins", 3);
    EXPECT_EQ(store.getInt("Coins"), 3);
    store.save();
    // With no file to write to, save must not leave the change pending for ever.
    EXPECT_FALSE(store.hasUnsavedChanges());
}

TEST(PrefsStore, ProcessStoreIsInMemoryUntilOpenedInAFolder) {
    const TempFolder dir;
    // The store behind instance() is shared by the process, so closing it drops whatever an
    // earlier test left. The close at the end does the same for later tests.
    rt::PrefsStore::close();
    rt::PrefsStore::instance().setInt("Coins", 1);
    EXPECT_FALSE(rt::PrefsStore::instance().isPersistent());

    rt::PrefsStore::open(dir.path()).setInt("Coins", 2);
    EXPECT_TRUE(rt::PrefsStore::instance().isPersistent());
    EXPECT_TRUE(fs::exists(dir / rt::PrefsStore::fileName));
    rt::PrefsStore::open(dir.path());  // reopening flushes the old store before reading
    EXPECT_EQ(rt::PrefsStore::instance().getInt("Coins"), 2);

    rt::PrefsStore::close();
    // instance() is an empty store in memory again: it holds neither the 1 set before opening nor
    // the 2 that went to the file.
    EXPECT_FALSE(rt::PrefsStore::instance().hasKey("Coins"));
    rt::PrefsStore::close();
}

}  // namespace
