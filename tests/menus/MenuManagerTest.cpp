/*
 * Drives the menu manager through its own calls and checks which panels show, the time scale, the
 * session state and the scene asked for. Most tests run on the code-built fixture: they set static
 * level values or session fields, step past the two-second intro where play must have begun, then
 * call Pause, NextLevel or GameFinish. The percentage test at the end calls a static function and
 * needs no world.
 */
#include <string>

#include "menus/Menu_GUI.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/core/Log.h"
#include "session/SoundManager.h"
#include "menus/Menu_StartScreen.h"
#include "player/weapons/GunTypeID.h"
#include "player/weapons/PlayerGrenade.h"
#include "player/weapons/PlayerGun.h"
#include "runtime/data/SceneManager.h"
#include "tests/menus/MenuFixture.h"

namespace {

TEST_F(LevelMenus, IntroShowsTheLevelThenStartsPlayAfterTwoSeconds) {
    struct Case {
        int levelPlaying;
        const char* title;
    };
    for (const Case c : {Case{-1, "TEST GAMEPLAY"}, Case{3, "LEVEL: 3"}}) {
        SCOPED_TRACE(c.title);
        GlobalValue::levelPlaying = c.levelPlaying;
        // Each pass adds a further title and start screen to the same panel and reads the text
        // after one frame, so the two cases use up only two frames of the intro.
        rt::Entity& title = world.create("Title", startmenu.get());
        const rt::Text& text = title.add<rt::Text>();
        startmenu->add<Menu_StartScreen>().worldTxt = &title;
        world.step(frame);
        EXPECT_EQ(text.text, c.title);
    }
    EXPECT_TRUE(shown(startmenu));
    EXPECT_FALSE(shown(gui));
    // Two frames plus 114 make 116, about 1.93 s, still inside the intro. The 9 frames that follow
    // bring it to 125, about 2.08 s, just past its end.
    seconds(1.9f);
    EXPECT_EQ(session->State, GameState::Menu);
    seconds(0.15f);
    EXPECT_EQ(session->State, GameState::Playing);
    EXPECT_FALSE(shown(startmenu));
    EXPECT_TRUE(shown(gui));
}

TEST_F(LevelMenus, PausingTwiceRestoresPlayAndTheLevelsHudChoice) {
    for (const bool hideGUI : {false, true}) {
        SCOPED_TRACE(hideGUI ? "level hides the HUD" : "level shows the HUD");
        session->hideGUI = hideGUI;
        // In the first pass these steps run out the intro; in the second, play has already begun
        // and time simply goes on.
        seconds(2.1f);
        menus->Pause();
        EXPECT_EQ(world.time().timeScale, 0);
        EXPECT_TRUE(shown(gamePause));
        EXPECT_FALSE(shown(gui));
        menus->Pause();
        EXPECT_EQ(world.time().timeScale, 1);
        EXPECT_FALSE(shown(gamePause));
        EXPECT_EQ(shown(gui), !hideGUI);
    }
}

TEST_F(LevelMenus, PauseIsIgnoredBeforePlayAndOnTheLevelCompletePanel) {
    world.step(frame);
    menus->Pause();
    EXPECT_FALSE(shown(gamePause)) << "during the start panel";
    seconds(2.1f);
    session->GameFinish(0);
    seconds(2.3f);
    // Stops the test if the panel has not come up yet, since the checks below would otherwise say
    // nothing about pausing on it.
    ASSERT_TRUE(shown(gameFinish));
    menus->Pause();
    EXPECT_FALSE(shown(gamePause));
    EXPECT_FALSE(shown(gui)) << "the HUD stays off the level-complete panel";
    EXPECT_EQ(world.time().timeScale, 1);
}

TEST_F(LevelMenus, NextLevelLoadsTheFollowingLevelOrTheMainMenuAfterTheLast) {
    // A session naming a next scene (the game's last level, its ending) goes there in any case.
    struct Case {
        int levelPlaying, totalLevel;
        const char* nextSceneName;
        const char* scene;
    };
    // Level 4 of 10 has a level after it, so "Level 5" is loaded; level 10 of 10 has none and
    // falls back to the main menu. The last case shows that a named scene wins even where a
    // following level exists.
    for (const Case c : {Case{4, 10, "", "Level 5"}, Case{10, 10, "", "MainMenu"}, Case{15, 15, "Ending", "Ending"},
                         Case{4, 10, "Ending", "Ending"}}) {
        SCOPED_TRACE(std::to_string(c.levelPlaying) + " -> " + c.scene);
        GlobalValue::levelPlaying = c.levelPlaying;
        GlobalValue::totalLevel = c.totalLevel;
        session->nextSceneName = c.nextSceneName;
        // Sets the stored highest level to the one being played, so moving on must raise it by
        // one. The last case brings it back from 16 to 4 and then expects 5.
        GlobalValue::LevelHighest(c.levelPlaying);
        // Time is stopped first, so the check for 1 below proves that NextLevel itself starts it
        // again.
        world.time().timeScale = 0;
        menus->NextLevel();
        ASSERT_NE(menus->loading(), nullptr);
        EXPECT_EQ(menus->loading()->name, c.scene);
        EXPECT_EQ(world.time().timeScale, 1) << "leaving the level restores time";
        EXPECT_TRUE(shown(loading));
        EXPECT_EQ(GlobalValue::LevelHighest(), c.levelPlaying + 1) << "the level just played was the highest";
    }
}

TEST_F(LevelMenus, NextOnATestLevelGoesToTheMainMenu) {
    // The fixture leaves the level at -1, which counts as a test level: it has no follower, and
    // leaving it must not raise the highest level from 1.
    ASSERT_EQ(GlobalValue::levelPlaying, -1);
    menus->NextLevel();
    ASSERT_NE(menus->loading(), nullptr);
    EXPECT_EQ(menus->loading()->name, "MainMenu");
    EXPECT_EQ(GlobalValue::LevelHighest(), 1);
}

TEST_F(LevelMenus, AFailedLoadClosesTheLoadingPanelAndGivesThePanelBack) {
    // The level after 98 is 99, and the total of 100 keeps NextLevel from choosing the main menu
    // instead.
    GlobalValue::levelPlaying = 98;
    GlobalValue::totalLevel = 100;
    seconds(2.1f);
    menus->Pause();
    // The capture must exist before the load is asked for, or the error could be logged unseen.
    rt::LogCapture log;
    menus->NextLevel();  // "Level 99" is listed but has no scene file
    world.step(frame);
    EXPECT_FALSE(shown(loading));
    ASSERT_NE(menus->loading(), nullptr);
    EXPECT_FALSE(menus->loading()->error.empty());
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "Level 99"));
    EXPECT_TRUE(shown(gamePause));
    // NextLevel sets the time scale to 1 when it leaves a level, so a failed load has to put the 0
    // back for the pause panel to stay in force.
    EXPECT_EQ(world.time().timeScale, 0) << "still paused under the pause panel";
    menus->Pause();
    EXPECT_EQ(world.time().timeScale, 1);
}

TEST_F(LevelMenus, TheLevelCompletePanelsMusicFollowsTheMusicSwitch) {
    auto audio = std::make_unique<rt::Audio>(std::make_unique<rt::NullAudioDevice>());
    world.addSystem(std::move(audio));
    auto& sound = world.create("Sound").add<SoundManager>();
    static const rt::AudioClip finishMusic{"music/finish", "finish.wav", 20};  // outlives the world
    sound.musicFinishPanel = &finishMusic;
    for (const bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        GlobalValue::isMusic = musicOn;
        // The first pass leaves the session finished; it is put back in play so that GameFinish
        // can run a second time.
        session->State = GameState::Playing;
        session->GameFinish(0);
        seconds(2.3f);
        ASSERT_TRUE(shown(gameFinish));
        const rt::AudioSource& music = *sound.musicAudio;
        EXPECT_EQ(music.clip, &finishMusic);
        // Music counts as heard only when it plays, is not muted and has volume, so the switch may
        // silence it by any of the three and the test still holds.
        const bool audible = music.isPlaying() && !music.mute && music.volume > 0;
        EXPECT_EQ(audible, musicOn);
        // Hidden again so that the next pass proves the panel was shown anew and not left over.
        gameFinish->setActive(false);
    }
    // The switch is static and the fixture does not reset it, so it is turned back on for the
    // tests that follow.
    GlobalValue::isMusic = true;
}

TEST_F(LevelMenus, HudCountsTheHeldGunsRoundsGrenadesAndLives) {
    rt::Entity& character = world.create("Player");
    auto& gun = character.add<PlayerGun>();
    character.add<PlayerGrenade>().maxGrenade = 3;
    auto& pistol = world.create("Pistol").add<GunTypeID>();
    pistol.gunID = "pistol";
    pistol.maxBullet = 12;
    pistol.bullet(7);
    gun.gunTypeID = &pistol;
    GlobalValue::SaveLives(4);
    auto& hud = gui->add<Menu_GUI>();
    const rt::Text* texts[3];
    // The slots stand in the same order as the texts, rounds, grenades, lives, so one index ties a
    // label to its HUD field and to the checks below.
    rt::EntityRef* slots[3] = {&hud.bulletText, &hud.grenadeTxt, &hud.liveTxt};
    for (int i = 0; i < 3; ++i) {
        rt::Entity& label = world.create("Label", gui.get());
        texts[i] = &label.add<rt::Text>();
        *slots[i] = &label;
    }
    struct Case {
        bool unlimited;
        const char* rounds;
    };
    // The third case repeats the first to show that the count comes back once unlimited rounds are
    // switched off.
    for (const Case c : {Case{false, "7"}, Case{true, "-/-"}, Case{false, "7"}}) {
        pistol.unlimitedBullet = c.unlimited;
        // The first pass has to outlast the intro, as the HUD panel is not shown before play
        // begins.
        seconds(2.1f);
        EXPECT_EQ(texts[0]->text, c.rounds);
        EXPECT_EQ(texts[1]->text, "3");
        EXPECT_EQ(texts[2]->text, "4");
    }
}

TEST(MenuManager, LoadingShowsWholePercentagesUpToOneHundred) {
    struct Case {
        float progress;
        const char* text;
    };
    // A progress of 0.9 already counts as complete, so the value is divided by 0.9, cut to a whole
    // number and capped: 0.3 gives 33.3 and shows 33%, 0.8991 gives 99.9 and shows 99%, and 1
    // gives 111 and shows 100%.
    for (const Case c : {Case{0, "0%"}, Case{0.3f, "33%"}, Case{0.8991f, "99%"}, Case{0.9f, "100%"}, Case{1, "100%"}})
        EXPECT_EQ(MenuManager::progressLabel(c.progress), c.text) << c.progress;
}

}  // namespace
