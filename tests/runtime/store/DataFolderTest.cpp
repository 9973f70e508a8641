/*
 * Checks where the data folder lies and what deleting its contents removes and reports. Each test
 * runs in its own temporary folder, set as the override, so the user's real data is not touched.
 * The last test adds the preference store, which has to be closed before the folder is emptied and
 * can then be opened there anew.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "runtime/store/DataFolder.h"
#include "runtime/store/PrefsStore.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Parent folders are made first because an ofstream does not create them.
void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

// Sets the data folder for one test and puts the default back afterwards.
class DataFolderTest : public testing::Test {
protected:
    void SetUp() override { rt::DataFolder::setOverride(dir.path()); }
    // This runs before the dir member is destroyed, so the store lets go of its files while their
    // folder still exists.
    void TearDown() override {
        rt::PrefsStore::close();
        rt::DataFolder::setOverride({});
    }
    TempFolder dir;
};

TEST_F(DataFolderTest, IsTheUsersPrefFolderUnlessOverriddenAndIsCreated) {
    rt::DataFolder::setOverride({});
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    // fs::equivalent throws when neither path exists, so this also shows that path() has created
    // the folder.
    EXPECT_TRUE(fs::equivalent(rt::DataFolder::path(), dir / "platformer/platformer"));

    const fs::path saveDir = dir / "runs/one";
    rt::DataFolder::setOverride(saveDir);
    EXPECT_EQ(rt::DataFolder::path(), saveDir);
    EXPECT_TRUE(fs::is_directory(saveDir));
}

TEST_F(DataFolderTest, DeleteAllRemovesFilesThenFoldersAndReportsEach) {
    touch(dir / "b.txt");
    touch(dir / "a.log");
    touch(dir / "screens/deep/shot.png");
    touch(dir / "cache/x");

    const std::vector<rt::DataFolder::Removal> removals = rt::DataFolder::deleteAll();
    // Files come first and then folders, each by name, whatever the order of creation. Nested
    // files get no entry of their own: cache/x is covered by "cache".
    const std::vector<std::pair<std::string, bool>> expected = {
        {"a.log", false}, {"b.txt", false}, {"cache", true}, {"screens", true}};
    ASSERT_EQ(removals.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(removals[i].path, dir / expected[i].first);
        EXPECT_EQ(removals[i].isFolder, expected[i].second) << expected[i].first;
        EXPECT_EQ(removals[i].error, "") << expected[i].first;
    }
    EXPECT_TRUE(fs::is_empty(dir.path()));

    rt::DataFolder::setOverride(dir / "never-made");
    EXPECT_TRUE(rt::DataFolder::deleteAll().empty());
}

TEST_F(DataFolderTest, DeleteAllReportsAFailureAndGoesOn) {
    touch(dir / "locked/save.dat");
    touch(dir / "z.txt");
    // Removing save.dat needs write permission on the folder that holds it, which this takes away.
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    if (access((dir / "locked").c_str(), W_OK) == 0) {
        fs::permissions(dir / "locked", fs::perms::owner_all);
        GTEST_SKIP() << "permissions do not bind this user";
    }

    const std::vector<rt::DataFolder::Removal> removals = rt::DataFolder::deleteAll();
    // Restored before the assertions, since a failing ASSERT leaves the test at once and the
    // temporary folder must still be removable.
    fs::permissions(dir / "locked", fs::perms::owner_all);
    ASSERT_EQ(removals.size(), 2u);
    EXPECT_EQ(removals[0].path, dir / "z.txt");
    EXPECT_EQ(removals[0].error, "");
    EXPECT_EQ(removals[1].path, dir / "locked");
    EXPECT_NE(removals[1].error, "");
    EXPECT_FALSE(fs::exists(dir / "z.txt"));
}

TEST_F(DataFolderTest, StoreReopenedAfterDeleteAllKeepsLaterWrites) {
    rt::PrefsStore::open(rt::DataFolder::path()).setInt("Coins", 500);
    rt::PrefsStore::instance().deleteAll();
    rt::PrefsStore::close();  // SQLite must not lose its files while the store is open
    for (const rt::DataFolder::Removal& removal : rt::DataFolder::deleteAll()) EXPECT_EQ(removal.error, "");
    EXPECT_TRUE(fs::is_empty(dir.path()));

    rt::PrefsStore::open(rt::DataFolder::path()).setInt("isSetDefaultValue", 1);
    // Opening again replaces the store, so the values below come from the file.
    rt::PrefsStore::open(rt::DataFolder::path());
    EXPECT_EQ(rt::PrefsStore::instance().getInt("isSetDefaultValue"), 1);
    EXPECT_FALSE(rt::PrefsStore::instance().hasKey("Coins"));
}

}  // namespace
