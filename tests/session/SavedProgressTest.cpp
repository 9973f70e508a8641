/*
 * Checks progress kept on disk: that it survives closing and reopening the store, and that
 * deleting all saves empties both store and folder but leaves the store working. The base fixture
 * leaves the store closed, so a test first opens it on its own temporary folder.
 */
#include <filesystem>
#include <fstream>

#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/store/DataFolder.h"
#include "session/DeleteAllSaves.h"
#include "tests/session/ProgressFixture.h"

namespace {

namespace fs = std::filesystem;

/// A data folder of its own under the system's temporary folder.
class SavedProgress : public ProgressTest {
protected:
    // The first remove_all clears what an interrupted earlier run may have left, since TearDown
    // would not have run.
    void SetUp() override {
        ProgressTest::SetUp();
        folder_ = fs::temp_directory_path() / (std::string("session_saves_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        rt::DataFolder::setOverride(folder_);
    }
    // The base class closes the store first, so nothing is still saving into the folder when it is
    // removed.
    void TearDown() override {
        ProgressTest::TearDown();
        rt::DataFolder::setOverride({});
        fs::remove_all(folder_);
    }
    // Closing drops the values held in memory, so later reads can only come from the folder.
    void restart() {
        rt::PrefsStore::close();
        rt::PrefsStore::open(rt::DataFolder::path());
    }
    fs::path folder_;
};

TEST_F(SavedProgress, ProgressSurvivesARestart) {
    rt::PrefsStore::open(rt::DataFolder::path());
    // The values differ from the read defaults, so a lost key would show. The 5 darts also stay
    // below the capacity of 6, above which the read would be cut.
    GlobalValue::SavedCoins(250);
    GlobalValue::SaveLives(2);
    GlobalValue::Bullets(5);
    GlobalValue::LevelHighest(4);
    GlobalValue::worldReached(2);
    GlobalValue::Attempt(9);
    restart();
    EXPECT_EQ(GlobalValue::SavedCoins(), 250);
    EXPECT_EQ(GlobalValue::SaveLives(), 2);
    EXPECT_EQ(GlobalValue::Bullets(), 5);
    EXPECT_EQ(GlobalValue::LevelHighest(), 4);
    EXPECT_EQ(GlobalValue::worldReached(), 2);
    EXPECT_EQ(GlobalValue::Attempt(), 9);
}

TEST_F(SavedProgress, DeleteAllSavesEmptiesTheStoreAndTheFolder) {
    rt::PrefsStore::open(rt::DataFolder::path());
    GlobalValue::SavedCoins(250);
    // Neither file belongs to the store; the nested one requires the wipe to go down into folders.
    std::ofstream(folder_ / "screenshot.png") << "x";
    fs::create_directories(folder_ / "cache" / "deep");
    std::ofstream(folder_ / "cache" / "deep" / "a.bin") << "x";

    rt::LogCapture log;
    rt::World world;
    world.create("Button").add<DeleteAllSaves>().DeleteAll();

    EXPECT_TRUE(log.contains(rt::LogLevel::Info, "Deleted file: " + (folder_ / "screenshot.png").string()));
    EXPECT_TRUE(log.contains(rt::LogLevel::Info, "Deleted folder: " + (folder_ / "cache").string()));
    EXPECT_TRUE(log.contains(rt::LogLevel::Info, "All save files deleted from: " + folder_.string()));
    EXPECT_FALSE(fs::exists(folder_ / "cache"));
    EXPECT_FALSE(fs::exists(folder_ / "screenshot.png"));
    // 99999 is the read default without a DefaultValue, so the 250 is gone from memory as well.
    EXPECT_EQ(GlobalValue::SavedCoins(), 99999);
    // The store still saves after the wipe.
    EXPECT_TRUE(store().isPersistent());
    GlobalValue::SavedCoins(7);
    restart();
    EXPECT_EQ(GlobalValue::SavedCoins(), 7);
}

}  // namespace
