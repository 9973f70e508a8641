// The shipped main menu tells the player what became of saved progress it could not use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "menus/mainmenu/SavedDataNotice.h"
#include "runtime/core/World.h"
#include "runtime/data/SceneManager.h"
#include "runtime/store/PrefsStore.h"
#include "runtime/ui/Text.h"
#include "session/GlobalValue.h"
#include "tests/level-data/GameData.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// One step of game time, the same sixtieth of a second that openMainMenu() spends on the menu's
// first frame.
constexpr float frame = 1.0f / 60.0f;

// Each test owns a temporary folder for the store and a world for the menu. The raw pointers
// `scenes` and `notice` point into that world, so they are good only until start() replaces it.
class SavedDataNoticeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loadGameData(); }
    // The world goes first and the store closes after it, the reverse of the order in which
    // start() brings them up.
    void TearDown() override {
        world.reset();
        rt::PrefsStore::close();
    }

    // Opens the store in `folder`, then the shipped main menu in a new world, as the program starts;
    // the banner after the menu's first frame, or null when it is hidden.
    const rt::Entity* start(const fs::path& folder) {
        rt::PrefsStore::open(folder);
        // This flag outlives the world, so it is set again here to make each start() count as a
        // new run. openMainMenu() leaves it alone, which lets a test open the menu a second time
        // within one run.
        GlobalValue::isFirstOpenMainMenu = true;
        world = std::make_unique<rt::World>();
        scenes = &world->addSystem(std::make_unique<rt::SceneManager>());
        std::string error;
        EXPECT_TRUE(scenes->loadList(&error)) << error;
        return openMainMenu();
    }
    const rt::Entity* openMainMenu() {
        EXPECT_EQ(scenes->loadSceneNow(*world, "MainMenu"), "");
        world->step(frame);
        notice = world->findObjectOfType<SavedDataNotice>();
        return shownBanner();
    }
    // Null stands for a missing notice as well as a hidden banner, so a test that expects null
    // must also know that `notice` was found.
    const rt::Entity* shownBanner() const {
        const rt::Entity* banner = notice ? notice->banner.get() : nullptr;
        return banner && banner->activeSelf() ? banner : nullptr;
    }
    // Needs a non-null `notice`. A missing text entity or component gives an empty string, which
    // fails the search for the expected words instead of crashing.
    std::string message() const {
        const rt::Entity* text = notice->message.get();
        return text && text->get<rt::Text>() ? text->get<rt::Text>()->text : "";
    }

    TempFolder dir;
    std::unique_ptr<rt::World> world;
    rt::SceneManager* scenes = nullptr;
    SavedDataNotice* notice = nullptr;
};

TEST_F(SavedDataNoticeTest, SaysWhatBecameOfTheSavedProgressOnTheFirstMenuOfTheRun) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> prepare;
        const char* says;  // null: no banner
    };
    // Each `prepare` leaves a different thing at the store's path: a real store, closed again when
    // the temporary PrefsStore dies, a text file, or a directory where the file should be.
    const Case cases[] = {
        {"healthy", [](const fs::path& file) { rt::PrefsStore(file).setInt("Coins", 5); }, nullptr},
        {"unreadable", [](const fs::path& file) { std::ofstream(file) << "not a database"; }, "could not be read"},
        {"unusable", [](const fs::path& file) { fs::create_directory(file); }, "cannot be saved"},
    };
    for (const Case& c : cases) {
        const fs::path folder = dir / c.name;
        fs::create_directories(folder);
        c.prepare(folder / rt::PrefsStore::fileName);
        const rt::Entity* banner = start(folder);
        ASSERT_NE(notice, nullptr) << "the shipped main menu has no notice";
        if (!c.says) {
            EXPECT_EQ(banner, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(banner, nullptr) << c.name;
        EXPECT_NE(message().find(c.says), std::string::npos) << c.name << ": " << message();
    }
}

TEST_F(SavedDataNoticeTest, GoesAfterItsSecondsAndIsNotSaidAgainThatRun) {
    std::ofstream(dir / rt::PrefsStore::fileName) << "not a database";
    ASSERT_NE(start(dir.path()), nullptr);
    // The menu's first frame has already run, so the loop starts at 2 and stops one frame short.
    // With 100 frames it adds 98, making 99, and the banner must still show. The two steps after
    // it reach 101, which leaves a frame of slack for rounding in the division.
    const int frames = static_cast<int>(notice->seconds / frame);
    for (int i = 2; i < frames; ++i) world->step(frame);
    EXPECT_NE(shownBanner(), nullptr) << "gone early";
    world->step(frame);
    world->step(frame);
    EXPECT_EQ(shownBanner(), nullptr);

    // Back from a level: the menu opens again in the same run.
    EXPECT_EQ(openMainMenu(), nullptr);
}

}  // namespace
