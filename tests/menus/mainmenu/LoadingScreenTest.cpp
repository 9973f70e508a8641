/*
 * Checks the timed loading bar and the splash scene by stepping a world and reading what they show
 * or ask for. In TimedBar one entity carries the slider, the image and the text, and completion
 * calls ShowHelper by name on a MainMenuHelper, which activates `done`; that panel therefore tells
 * whether the completion actions ran. The splash tests count banner calls and look at the scene
 * being loaded, first with the services present, then without them.
 */
#include <string>
#include <vector>

#include "menus/AdsService.h"
#include "menus/mainmenu/FlashScene.h"
#include "menus/mainmenu/MainMenuHelper.h"
#include "menus/mainmenu/TimedLoadingScreen.h"
#include "runtime/core/Log.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Slider.h"
#include "tests/menus/mainmenu/MainMenuFixture.h"

namespace {

// A timed bar whose completion shows a panel through a data-bound action.
class TimedBar : public MainMenuScene {
protected:
    void SetUp() override {
        MainMenuScene::SetUp();
        done = &world.create("Done");
        auto& helper = world.create("Finisher").add<MainMenuHelper>();
        helper.Helper = done;
        bar = &world.create("Bar");
        slider = &bar->add<rt::Slider>();
        // Starts at 100 so that the later check for 1 proves that the screen sets the slider's
        // range itself.
        slider->maxValue = 100;
        fill = &bar->add<rt::Image>();
        percent = &bar->add<rt::Text>();
        world.step(frame);  // the helper hides the panel
    }
    // The entity stays inactive until the fields and the completion action are set, so the screen
    // begins with these values and not with its defaults.
    TimedLoadingScreen& makeScreen(bool autoStart, float duration) {
        rt::Entity& e = world.create("Loading");
        e.setActive(false);
        auto& screen = e.add<TimedLoadingScreen>();
        screen.progressSlider = screen.fillImage = screen.percentText = bar;
        screen.autoStart = autoStart;
        screen.durationSeconds = duration;
        screen.onComplete.push_back({&helperEntity(), "ShowHelper", {}});
        e.setActive(true);
        return screen;
    }
    rt::Entity& helperEntity() const { return *world.findByName("Finisher"); }

    rt::Entity* done = nullptr;
    rt::Entity* bar = nullptr;
    rt::Slider* slider = nullptr;
    rt::Image* fill = nullptr;
    rt::Text* percent = nullptr;
};

TEST_F(TimedBar, ShowsProgressAsWholePercentRoundingHalvesToEven) {
    auto& screen = makeScreen(false, 3);
    struct Case {
        float p;
        const char* text;
    };
    // 12.5 and 37.5 are exact halves and go to the even neighbours, 12 and 38. 99.6 is no half and
    // simply rounds up to 100.
    const Case cases[] = {{0, "0%"}, {0.125f, "12%"}, {0.375f, "38%"}, {0.5f, "50%"}, {0.996f, "100%"}, {1, "100%"}};
    for (const Case c : cases) {
        screen.SetProgress(c.p);
        EXPECT_EQ(percent->text, c.text) << c.p;
        EXPECT_FLOAT_EQ(slider->value, c.p);
        EXPECT_EQ(slider->maxValue, 1);
        EXPECT_FLOAT_EQ(fill->fillAmount, c.p);
    }
}

TEST_F(TimedBar, WithoutAutoStartWaitsAtZero) {
    makeScreen(false, 0.5f);
    seconds(1);
    EXPECT_EQ(percent->text, "0%");
    EXPECT_FALSE(done->activeSelf());
}

TEST_F(TimedBar, FillsOverItsDurationThenRunsTheCompletionActions) {
    auto& screen = makeScreen(true, 1);
    EXPECT_TRUE(screen.routine());
    seconds(0.5f);
    EXPECT_EQ(percent->text, "50%");
    EXPECT_FALSE(done->activeSelf());
    // Together with the first half second this makes 1.05 seconds, just past the duration of 1.
    seconds(0.55f);
    EXPECT_EQ(percent->text, "100%");
    EXPECT_TRUE(done->activeSelf());
    EXPECT_FALSE(screen.routine()) << "the finished Routine is forgotten";
}

TEST_F(TimedBar, ZeroSecondsFillsWithinTheFirstFrame) {
    auto& screen = makeScreen(false, 3);
    screen.StartLoading(0);
    // A duration of 0 is raised to this small value, which one frame exceeds, so the bar fills and
    // completes in a single step.
    EXPECT_FLOAT_EQ(screen.durationSeconds, 0.0001f);
    world.step(frame);
    EXPECT_EQ(percent->text, "100%");
    EXPECT_TRUE(done->activeSelf());
}

TEST_F(TimedBar, GameTimeFillingStopsWhileTheGameIsPausedRealTimeDoesNot) {
    for (const bool unscaled : {true, false}) {
        SCOPED_TRACE(unscaled ? "real time" : "game time");
        done->setActive(false);
        world.time().timeScale = 0;
        // Built by hand because useUnscaledTime also has to be set before the entity is activated.
        // Only the text is assigned, so the screen must manage without a slider and an image.
        rt::Entity& e = world.create("Loading");
        e.setActive(false);
        auto& screen = e.add<TimedLoadingScreen>();
        screen.percentText = bar;
        screen.durationSeconds = 1;
        screen.useUnscaledTime = unscaled;
        e.setActive(true);
        seconds(0.5f);
        EXPECT_EQ(percent->text, unscaled ? "50%" : "0%");
        world.destroy(e);
        // Time runs again before the next case, which stops it anew for its own screen.
        world.time().timeScale = 1;
        world.step(frame);
    }
}

TEST_F(TimedBar, StopLoadingHoldsTheBarAndStartLoadingBeginsAgain) {
    auto& screen = makeScreen(true, 1);
    seconds(0.25f);
    screen.StopLoading();
    // A whole second passes, enough to finish the bar had it not been stopped at 0.25 of 1 second.
    seconds(1);
    EXPECT_EQ(percent->text, "25%");
    EXPECT_FALSE(done->activeSelf());
    // The new run begins at 0% and not at the 25% held so far, and takes the new duration of half
    // a second.
    screen.StartLoading(0.5f);
    EXPECT_EQ(percent->text, "0%");
    seconds(0.55f);
    EXPECT_TRUE(done->activeSelf());
}

// Records what the splash asks of the advertising service.
class BannerLog final : public rt::Behaviour, public AdsService {
public:
    int shown = 0, hidden = 0;
    void ShowBanner(bool) override {}
    void ShowRectangleBanner() override { ++shown; }
    void HideRectangleBanner() override { ++hidden; }
    void ShowInterstitial(GameState) override {}
    void ShowRewardedVideo() override {}
    void ResetCounter() override {}
    void subscribeRewarded(IAdResult&) override {}
    void unsubscribeRewarded(IAdResult&) override {}
};

using Splash = MainMenuScene;

TEST_F(Splash, ShowsTheBannerWaitsThenLoadsItsScene) {
    auto& ads = world.create("Ads").add<BannerLog>();
    auto& splash = world.create("Splash").add<FlashScene>();
    splash.sceneLoad = "Demo";
    splash.delay = 1;
    world.step(frame);
    EXPECT_EQ(ads.shown, 1);
    // With the first frame this stays short of the delay of 1 second; the further 0.15 seconds go
    // past it.
    seconds(0.9f);
    EXPECT_EQ(splash.loading(), nullptr);
    seconds(0.15f);
    ASSERT_NE(splash.loading(), nullptr);
    EXPECT_EQ(splash.loading()->name, "Demo");
    EXPECT_GE(ads.hidden, 1) << "the banner is kept hidden while loading";
}

TEST(FlashScene, RunsWithoutAdsOrSceneManager) {
    rt::World scene;
    // Without a sceneLoad of its own the splash keeps the default, which is the name quoted in the
    // expected error. The delay of 0 brings the load within the two steps.
    scene.create("Splash").add<FlashScene>().delay = 0;
    rt::LogCapture log;
    scene.step(1.0f / 60);
    scene.step(1.0f / 60);
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "FlashScene: no scene manager to load \"scene name\""));
}

}  // namespace
