/*
 * Instantiates the shipped menu and advertising templates and checks what they show after button
 * clicks, sent messages and elapsed time. The helpers that look up or click an entity start from
 * menusRoot, so each test points it at the template under test before using them.
 */
#include "tests/menus/MenuTemplates.h"

#include "menus/DevAdsService.h"

namespace {

TEST_F(MenuTemplates, TheLevelMenusIntroduceThenPlayAndPause) {
    auto& session = world.create("GameManager").add<GameManager>();
    menusRoot = &instantiate("Menus/LevelMenus");
    world.step(frame);
    EXPECT_TRUE(shown("Startmenu"));
    for (const char* hidden : {"GUI", "GamePause", "SaveMe", "Gameover", "GameFinish", "Loading"}) EXPECT_FALSE(shown(hidden)) << hidden;
    seconds(2.1f);
    EXPECT_EQ(session.State, GameState::Playing);
    EXPECT_TRUE(shown("GUI"));

    click("GUI/PauseButton");
    EXPECT_TRUE(shown("GamePause"));
    EXPECT_EQ(world.time().timeScale, 0);
    world.step(frame);
    EXPECT_FALSE(shown("GamePause/Window/SkipLevel")) << "no next level and no advertising";
    click("GamePause/Window/Resume");
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_TRUE(shown("GUI"));
}

TEST_F(MenuTemplates, SkippingALevelIsOfferedOnlyWithAnAdvertisingServiceAndANextLevel) {
    // Pause is ignored before play, so the state is set directly and no pass has to wait for the
    // intro.
    world.create("GameManager").add<GameManager>().State = GameState::Playing;
    struct Case {
        int levelPlaying;
        bool ads, offered;
    };
    // Level 0 has a level after it and level 98 has none, so the last case fails on the level
    // although the service is there.
    for (const Case c : {Case{0, true, true}, Case{0, false, false}, Case{98, true, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.levelPlaying << (c.ads ? " with" : " without") << " ads");
        GlobalValue::levelPlaying = c.levelPlaying;
        rt::Entity* ads = c.ads ? &instantiate("Menus/DevAds") : nullptr;
        menusRoot = &instantiate("Menus/LevelMenus");
        world.step(frame);
        menusRoot->sendMessage("Pause");
        world.step(frame);
        EXPECT_EQ(shown("GamePause/Window/SkipLevel"), c.offered);
        // The time scale belongs to the world and not to the menus, so the pause is lifted before
        // they are destroyed; otherwise the next pass would start with time stopped.
        menusRoot->sendMessage("Pause");
        world.destroy(*menusRoot);
        if (ads) world.destroy(*ads);
        world.step(frame);
    }
}

TEST_F(MenuTemplates, TheDevelopmentAdvertsShowAPlaceholderVideoForTheirLength) {
    menusRoot = &instantiate("Menus/DevAds");
    world.step(frame);
    rt::Entity& ads = *menusRoot;
    auto* service = ads.get<DevAdsService>();
    ASSERT_NE(service, nullptr);
    EXPECT_FALSE(shown("Video"));
    service->ShowRewardedVideo();
    world.step(frame);
    EXPECT_TRUE(shown("Video"));
    // The extra 0.1 s is six frames, enough to be past the end of the video.
    seconds(service->videoSeconds + 0.1f);
    EXPECT_FALSE(shown("Video"));
}

}  // namespace
