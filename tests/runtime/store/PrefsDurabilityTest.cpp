#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/store/PrefsStore.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int keyCount = 40;
constexpr int kills = 40;

std::string key(const char* kind, int i) { return kind + std::to_string(i); }

// What round `round` writes: every key of every type, a key that only even rounds hold, and every
// fifth round first wipes the store, so a flush mixes a delete-all, deletes and writes.
void writeRound(rt::PrefsStore& store, int round) {
    if (round % 5 == 0) store.deleteAll();
    for (int i = 0; i < keyCount; ++i) {
        store.setInt(key("int", i), round);
        store.setFloat(key("float", i), static_cast<float>(round) + 0.5f);
        store.setString(key("text", i), "round " + std::to_string(round));
    }
    if (round % 2 == 0) {
        store.setInt("even", round);
    } else {
        store.deleteKey("even");
    }
}

// The round the store holds, checking that every key agrees with it; 0 for an empty store.
int storedRound(const rt::PrefsStore& store) {
    const int round = store.getInt(key("int", 0), 0);
    for (int i = 0; i < keyCount; ++i) {
        EXPECT_EQ(store.getInt(key("int", i), 0), round) << "key " << i;
        EXPECT_EQ(store.getFloat(key("float", i), 0.5f), static_cast<float>(round) + 0.5f) << "key " << i;
        EXPECT_EQ(store.getString(key("text", i), "round 0"), "round " + std::to_string(round)) << "key " << i;
    }
    EXPECT_EQ(store.hasKey("even"), round != 0 && round % 2 == 0);
    if (round % 2 == 0) {
        EXPECT_EQ(store.getInt("even", 0), round);
    }
    return round;
}

// Runs `child` in a forked process whose end of the pipe is `ackFd`; never returns there.
pid_t spawn(int pipeFds[2], const std::function<void(int ackFd)>& child) {
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        rt::Log::setStderrEnabled(false);
        child(pipeFds[1]);
        _exit(0);
    }
    close(pipeFds[1]);
    return pid;
}

void sendInt(int fd, int value) {
    const ssize_t written = write(fd, &value, sizeof value);
    if (written != static_cast<ssize_t>(sizeof value)) _exit(2);
}

void killAndReap(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own";
}

// The writer hands each round over without waiting, and waits for the disk only every few rounds,
// so kills land both while commits queue up behind the game and while one is being synced.
TEST(PrefsStoreDurability, KillsAtRandomMomentsLeaveEachKeyWithItsOldOrNewValue) {
    constexpr int roundsPerWait = 3;
    const TempFolder dir;
    const fs::path file = dir / rt::PrefsStore::fileName;
    rt::Random random(20260101);
    int round = 0;
    for (int attempt = 0; attempt < kills; ++attempt) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const int firstRound = round + 1;
        const pid_t pid = spawn(fds, [&](int ackFd) {
            rt::PrefsStore store(file);
            for (int r = firstRound;; ++r) {
                writeRound(store, r);
                store.save();
                if (r % roundsPerWait != 0) continue;
                if (!store.waitUntilWritten()) _exit(3);  // seen as the writer dying
                sendInt(ackFd, r);
            }
        });
        // Kill it at a random moment once it is writing, however fast this disk syncs.
        int saved = round;
        ASSERT_EQ(read(fds[0], &saved, sizeof saved), static_cast<ssize_t>(sizeof saved)) << "the writer died";
        std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, 20000)));
        killAndReap(pid);

        // The last round the writer reported written; the rounds handed over after it may have landed too.
        for (int r = 0; read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r);) saved = r;
        close(fds[0]);

        rt::LogCapture log;
        const rt::PrefsStore store(file);
        ASSERT_TRUE(store.isPersistent());
        ASSERT_TRUE(log.lines().empty()) << log.lines()[0].message;
        const int stored = storedRound(store);
        ASSERT_TRUE(stored >= saved && stored <= saved + roundsPerWait)
            << "kill " << attempt << ": stored round " << stored << ", last written " << saved;
        round = stored;
    }
}

TEST(PrefsStoreDurability, SavedValueSurvivesAKillAndUnsavedOneIsLost) {
    const TempFolder dir;
    const fs::path file = dir / rt::PrefsStore::fileName;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = spawn(fds, [&](int ackFd) {
        rt::PrefsStore store(file);
        store.setInt("LevelHighest", 3);
        store.setString("name", "saved");
        store.save();
        if (!store.waitUntilWritten()) _exit(3);
        store.setInt("LevelHighest", 4);
        store.setString("name", "unsaved");
        store.tick(0.0f);
        store.tick(rt::PrefsStore::flushDelay / 2);
        sendInt(ackFd, 1);
        pause();
    });
    int ack = 0;
    ASSERT_EQ(read(fds[0], &ack, sizeof ack), static_cast<ssize_t>(sizeof ack));
    close(fds[0]);
    killAndReap(pid);

    const rt::PrefsStore store(file);
    EXPECT_EQ(store.getInt("LevelHighest"), 3);
    EXPECT_EQ(store.getString("name"), "saved");
}

}  // namespace
