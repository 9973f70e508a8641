#include <set>
#include <string>

#include "menus/DevAdsService.h"
#include "menus/Menu_AskSaveMe.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/ui/Button.h"
#include "tests/menus/MenuFixture.h"

namespace {

/// The level map's root, as far as the offer cares.
class UnlimitedLivesMap final : public rt::Behaviour {
public:
    bool playerNoLimitLife = false;
};

/// Play has begun; the offer's panel carries its countdown, text and video button.
class ContinueOffer : public LevelMenus {
protected:
    void SetUp() override {
        LevelMenus::SetUp();
        rt::TypeRegistry::global().add<UnlimitedLivesMap>("LevelMapType").field("playerNoLimitLife", &UnlimitedLivesMap::playerNoLimitLife);
        rt::Entity& timer = world.create("Timer", saveMe.get());
        timerText = &timer.add<rt::Text>();
        rt::Entity& video = world.create("Video", saveMe.get());
        videoButton = &video.add<rt::Button>();
        offer = &saveMe->add<Menu_AskSaveMe>();
        offer->timerTxt = &timer;
        offer->btnWatchVideoAd = &video;
        seconds(2.1f);
        ASSERT_EQ(session->State, GameState::Playing);
    }
    /// The character dies with coins to spare; the offer opens a game second later.
    void die() {
        session->GameOver(false);
        ASSERT_EQ(session->State, GameState::Waiting);
        seconds(1.0f);
    }
    const std::string& timerShows() const { return timerText->text; }

    rt::Text* timerText = nullptr;
    rt::Button* videoButton = nullptr;
    Menu_AskSaveMe* offer = nullptr;
};

TEST_F(ContinueOffer, CountdownRunsOneHundredFiftyOneFramesShowingTwoOneZeroThenEndsTheGameForGood) {
    GlobalValue::SaveLives(0);
    die();
    EXPECT_TRUE(shown(saveMe));
    EXPECT_FALSE(videoButton->entity().activeSelf()) << "no advertising service, no video";
    EXPECT_EQ(world.time().timeScale, 0);
    std::set<std::string> shownTexts;
    int frames = 0;
    while (session->State == GameState::Waiting && frames < 1000) {
        world.step(frame);
        ++frames;
        shownTexts.insert(timerShows());
    }
    EXPECT_EQ(frames, 151);
    EXPECT_EQ(shownTexts, (std::set<std::string>{"2", "1", "0"}));
    EXPECT_EQ(session->State, GameState::Dead);
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_FALSE(shown(saveMe));

    world.step(frame);
    EXPECT_EQ(saveMe->get<Menu_AskSaveMe>(), nullptr) << "the countdown runs once per level load";
    saveMe->setActive(true);
    seconds(0.5f);
    EXPECT_EQ(world.time().timeScale, 1);
}

TEST_F(ContinueOffer, LivesOrAnUnlimitedLevelContinueAtOnce) {
    struct Case {
        const char* name;
        int lives;
        bool unlimited;
        int livesAfter;
    };
    for (const Case c : {Case{"a life left", 2, false, 1}, Case{"unlimited lives", 0, true, 0}}) {
        SCOPED_TRACE(c.name);
        GlobalValue::SaveLives(c.lives);
        rt::Entity& map = world.create("Map");
        map.add<UnlimitedLivesMap>().playerNoLimitLife = c.unlimited;
        die();
        EXPECT_EQ(GlobalValue::SaveLives(), c.livesAfter);
        EXPECT_EQ(world.time().timeScale, 1);
        seconds(1.6f);
        EXPECT_EQ(session->State, GameState::Playing);
        EXPECT_FALSE(shown(saveMe));
        world.destroy(map);
    }
}

TEST_F(ContinueOffer, WithoutAVideoToOfferTheGameEndsOnTheNextFrame) {
    GlobalValue::SaveLives(0);
    videoButton->interactable = false;
    die();
    world.step(frame);
    EXPECT_EQ(session->State, GameState::Dead);
    EXPECT_EQ(world.time().timeScale, 1);
}

TEST_F(ContinueOffer, CoinsPayForTheContinue) {
    GlobalValue::SaveLives(0);
    const int coins = GlobalValue::SavedCoins();
    die();
    offer->SaveByCoin();
    EXPECT_EQ(GlobalValue::SavedCoins(), coins - session->continueCoinCost);
    EXPECT_EQ(world.time().timeScale, 1);
    seconds(1.6f);
    EXPECT_EQ(session->State, GameState::Playing);
}

// Pausing would run time under the offer and let its countdown end behind the pause panel.
TEST_F(ContinueOffer, PauseLeavesTheOfferAndItsCountdownAlone) {
    GlobalValue::SaveLives(0);
    die();
    world.step(frame);
    const float left = offer->timerCountDown;
    menus->Pause();
    EXPECT_FALSE(shown(gamePause));
    EXPECT_EQ(world.time().timeScale, 0);
    offer->SaveByCoin();
    seconds(1.6f);
    EXPECT_EQ(session->State, GameState::Playing) << "the offer could still be paid, " << left << " left";
}

/// The video's outcome, for both answers of the development service.
class VideoOffer : public ContinueOffer, public ::testing::WithParamInterface<bool> {};

TEST_P(VideoOffer, HoldsTheCountdownWhilePlayingAndASuccessBuysALife) {
    const bool succeeds = GetParam();
    auto& ads = world.create("Ads").add<DevAdsService>();
    ads.videoSucceeds = succeeds;
    GlobalValue::SaveLives(0);
    die();
    EXPECT_TRUE(videoButton->entity().activeSelf());
    world.step(frame);
    offer->WatchVideoAd();
    const float left = offer->timerCountDown;
    seconds(ads.videoSeconds - 0.1f);
    EXPECT_EQ(offer->timerCountDown, left) << "no countdown while the video plays";
    seconds(0.2f);
    EXPECT_FALSE(ads.isPlayingVideo());
    if (succeeds) {
        EXPECT_EQ(GlobalValue::SaveLives(), 1);
        seconds(1.6f);
        EXPECT_EQ(session->State, GameState::Playing);
    } else {
        EXPECT_LT(offer->timerCountDown, left) << "the countdown goes on";
        seconds(3.0f);
        EXPECT_EQ(session->State, GameState::Dead);
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, VideoOffer, ::testing::Bool());

}  // namespace
