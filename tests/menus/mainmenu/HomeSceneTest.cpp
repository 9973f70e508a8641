/*
 * Steps a world holding the main menu and reads back what the player would see: the panel that is
 * active, the sprite a switch carries, the scene being loaded. The tests set the saved values in
 * GlobalValue first, step a frame so that the components start, then call the methods of `home`
 * directly and check the outcome. GlobalValue, the assets root, the URL opener and the quit flag
 * are shared by the whole process, so a test that changes one of the last three puts it back
 * before it ends.
 */
#include <functional>
#include <string>
#include <vector>

#include "menus/mainmenu/MainMenuHelper.h"
#include "menus/mainmenu/MainMenuUpdateCoins.h"
#include "menus/mainmenu/OpenScene.h"
#include "menus/mainmenu/WorldChooseUI.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/Application.h"
#include "runtime/data/Assets.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Slider.h"
#include "session/DefaultValue.h"
#include "session/GameMode.h"
#include "tests/menus/mainmenu/MainMenuFixture.h"
#include "tests/support/TempFolder.h"

namespace {

// The sprites have no texture and differ only in their second value, which is enough for the
// equality checks to tell which one a switch shows.
const rt::Sprite soundOn{nullptr, 1}, soundOff{nullptr, 2}, musicOn{nullptr, 3}, musicOff{nullptr, 4};

class HomeScene : public MainMenuScene {
protected:
    // The images and sprites are wired to `home` before the test body takes its first step,
    // because the switches are expected to show the saved flags right after it.
    void SetUp() override {
        MainMenuScene::SetUp();
        soundImage = &world.create("SoundSwitch").add<rt::Image>();
        musicImage = &world.create("MusicSwitch").add<rt::Image>();
        home->soundImage = &soundImage->entity();
        home->musicImage = &musicImage->entity();
        home->soundImageOn = soundOn;
        home->soundImageOff = soundOff;
        home->musicImageOn = musicOn;
        home->musicImageOff = musicOff;
    }
    rt::Image* soundImage = nullptr;
    rt::Image* musicImage = nullptr;
};

TEST_F(HomeScene, OpensOnTheStartMenuWritingFirstRunDefaultsOnce) {
    // The defaults have to exist before the first step, since that is when the menu opens and
    // copies them into the saved progress.
    auto& defaults = world.create("Defaults").add<DefaultValue>();
    defaults.defaultLives = 5;
    defaults.defaultBulletMax = true;
    world.step(frame);
    EXPECT_TRUE(shown(startMenu));
    EXPECT_FALSE(shown(worldsChoose));
    EXPECT_FALSE(shown(loadingScreen));
    EXPECT_FALSE(shown(settings));
    EXPECT_TRUE(GlobalValue::isSetDefaultValue());
    EXPECT_EQ(GlobalValue::SaveLives(), 5);
    EXPECT_EQ(GlobalValue::Bullets(), GlobalValue::getDartLimited()) << "unlimited darts read as the capacity";
    EXPECT_FALSE(GlobalValue::isFirstOpenMainMenu);
    EXPECT_EQ(soundImage->sprite, soundOn);

    // One life differs from the default of 5, so a second write of the defaults by the new menu
    // below would show as 5.
    GlobalValue::SaveLives(1);  // a later opening leaves the progress alone
    world.create("Menu again").add<MainMenuHomeScene>();
    world.step(frame);
    EXPECT_EQ(GlobalValue::SaveLives(), 1);
}

TEST_F(HomeScene, SwitchesFollowTheSavedFlagsAndFlipThem) {
    // A volume other than 1 lets the last check tell a return to this setting from a plain switch
    // to full volume.
    sounds->musicsGameVolume = 0.7f;
    // Set before the first step, so that the menu opens with sound already off; music keeps its
    // flag, and the two switches must differ.
    GlobalValue::isSound = false;
    world.step(frame);
    EXPECT_EQ(soundImage->sprite, soundOff);
    EXPECT_EQ(musicImage->sprite, musicOn);
    EXPECT_EQ(SoundManager::SoundVolume(), 0) << "sound off when the menu opens silences effects";

    home->TurnSound();
    home->TurnMusic();
    EXPECT_TRUE(GlobalValue::isSound);
    EXPECT_FALSE(GlobalValue::isMusic);
    EXPECT_EQ(soundImage->sprite, soundOn);
    EXPECT_EQ(musicImage->sprite, musicOff);
    EXPECT_EQ(SoundManager::SoundVolume(), 1);
    EXPECT_EQ(SoundManager::MusicVolume(), 0);
    home->TurnMusic();
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.7f) << "music comes back at the game music's volume";
}

TEST_F(HomeScene, PanelsReplaceEachOther) {
    // The chooser sits on the map panel itself, so its Back_performed can be called like the
    // methods of `home`.
    auto& map = worldsChoose->add<WorldChooseUI>();
    world.step(frame);
    struct Case {
        const char* name;
        std::function<void()> action;
        bool start, map, settings, pages = false;
    };
    // The rows run in order on one menu, each starting from the panels the row before left.
    // Back_performed therefore follows an opened map, and closing the level pages leads back to
    // the map, not to the start menu. TurnExitPanel(true) leaves the start menu showing.
    const Case cases[] = {
        {"OpenWorldChoose", [&] { home->OpenWorldChoose(); }, false, true, false},
        {"Back_performed", [&] { map.Back_performed(); }, true, false, false},
        {"OpenSettings(true)", [&] { home->OpenSettings(true); }, false, false, true},
        {"OpenSettings(false)", [&] { home->OpenSettings(false); }, true, false, false},
        {"TurnExitPanel", [&] { home->TurnExitPanel(true); }, true, false, false},
        {"OpenWorldChoose again", [&] { home->OpenWorldChoose(); }, false, true, false},
        {"OpenLevelPages(true)", [&] { home->OpenLevelPages(true); }, false, false, false, true},
        {"OpenLevelPages(false)", [&] { home->OpenLevelPages(false); }, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.action();
        world.step(frame);
        EXPECT_EQ(shown(startMenu), c.start);
        EXPECT_EQ(shown(worldsChoose), c.map);
        EXPECT_EQ(shown(settings), c.settings);
        EXPECT_EQ(shown(levelPages), c.pages);
    }
}

TEST_F(HomeScene, ChoosingALevelOrASceneSetsTheLevelPlayedAndLoads) {
    world.step(frame);
    auto& demo = world.create("Demo button").add<OpenScene>();
    demo.sceneName = "Demo";
    MainMenu_Level* level5 = levelButton(5, worldsChoose.get()).level;
    struct Case {
        std::function<void()> press;
        const char* scene;
        int levelPlaying;
    };
    for (const Case& c : {Case{[&] { level5->LoadScene(); }, "Level 5", 5}, Case{[&] { demo.Open(); }, "Demo", -1}}) {
        SCOPED_TRACE(c.scene);
        // 3 is the expected value of neither case, so each press has to write levelPlaying itself:
        // 5 for the level button, -1 for a scene opened by name.
        GlobalValue::levelPlaying = 3;
        // The first press hid the map. Without opening it again, the second case would find it
        // hidden whatever its press did.
        home->OpenWorldChoose();
        c.press();
        EXPECT_EQ(GlobalValue::levelPlaying, c.levelPlaying);
        ASSERT_NE(home->loading(), nullptr);
        EXPECT_EQ(home->loading()->name, c.scene);
        EXPECT_FALSE(shown(worldsChoose));
        EXPECT_TRUE(shown(loadingScreen));
    }
}

TEST_F(HomeScene, LoadingShowsTheProgressUntilTheSceneTakesOver) {
    TempFolder assets;
    const std::string oldRoot = rt::Assets::root();
    rt::Assets::setRoot(assets.path().string());
    assets.write("templates/MainMenuTest/First.json", R"({"name": "First"})");
    assets.write("templates/MainMenuTest/Second.json", R"({"name": "Second"})");
    // Two entities make the progress move by halves, so one of the two loaded reads as 50%.
    assets.write("scenes/Level 5.json",
                 R"({"entities": [{"template": "MainMenuTest/First"}, {"template": "MainMenuTest/Second"}]})");
    // The bar survives the load, so what it showed can be read afterwards.
    rt::Entity& bar = world.create("Bar");
    rt::Entity& percent = world.create("Percent");
    world.dontDestroyOnLoad(bar);
    world.dontDestroyOnLoad(percent);
    const auto& slider = bar.add<rt::Slider>();
    const auto& text = percent.add<rt::Text>();
    home->slider = &bar;
    home->progressText = &percent;
    world.step(frame);

    home->LoadScene("Level 5");
    // The first sample is taken before any step and one more after each of three steps, which
    // gives 0%, 0%, 50% and 100%.
    std::vector<std::string> texts{text.text};
    std::vector<float> values{slider.value};
    for (int i = 0; i < 3; ++i) {
        world.step(frame);
        texts.push_back(text.text);
        values.push_back(slider.value);
    }
    // The full bar has been sampled by now; this further step lets the loaded scene take over
    // before the checks look for it.
    world.step(frame);
    // The root is shared, and left as it is it would send later tests to this test's folder.
    rt::Assets::setRoot(oldRoot);
    EXPECT_EQ(texts, (std::vector<std::string>{"0%", "0%", "50%", "100%"}));
    EXPECT_EQ(values, (std::vector<float>{0, 0, 0.5f, 1}));
    EXPECT_EQ(scenes->activeSceneName(), "Level 5");
    EXPECT_NE(world.findByName("Second"), nullptr);
    EXPECT_EQ(MainMenuHomeScene::Instance, nullptr) << "the menu went with its scene";
}

TEST_F(HomeScene, FacebookOpensTheLinkGameModeKeeps) {
    std::string opened;
    rt::Application::setUrlOpener([&](const std::string& url) { opened = url; });
    world.create("Mode").add<GameMode>().facebookLink = "https://example.org/our-page";
    world.step(frame);
    home->OpenFacebook();
    // The opener refers to the local `opened`, so it has to be taken out before the test returns.
    rt::Application::setUrlOpener({});
    EXPECT_EQ(opened, "https://example.org/our-page");
}

TEST_F(HomeScene, ExitQuitsTheApplication) {
    // The flag may still be set from elsewhere. It is cleared before each of the two calls, so
    // that each must raise it by itself.
    rt::Application::resetQuit();
    home->Exit();
    EXPECT_TRUE(rt::Application::quitRequested());
    rt::Application::resetQuit();
    home->ExitGame();
    EXPECT_TRUE(rt::Application::quitRequested());
    rt::Application::resetQuit();
}

TEST_F(HomeScene, HelperStartsHiddenAndCoinsFollowTheSavedPurse) {
    rt::Entity& overlay = world.create("Help");
    auto& helper = world.create("Helper").add<MainMenuHelper>();
    helper.Helper = &overlay;
    rt::Entity& label = world.create("Coins");
    const auto& coins = label.add<rt::Text>();
    world.create("Counter").add<MainMenuUpdateCoins>().coins = &label;
    GlobalValue::SavedCoins(250);
    world.step(frame);
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_EQ(coins.text, "250");
    helper.ShowHelper();
    // The purse changes after the counter has started, so the next check shows that the label is
    // refreshed on later frames too.
    GlobalValue::SavedCoins(40);
    world.step(frame);
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_EQ(coins.text, "40");
    helper.HideHelper();
    EXPECT_FALSE(overlay.activeSelf());
}

}  // namespace
