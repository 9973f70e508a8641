#include "tests/menus/shop/ShopFixture.h"

#include "session/GlobalValue.h"

namespace {

class StockRow : public ShopScene {
protected:
    FakeAds& ads() { return world.create("Ads").add<FakeAds>(); }
};

// A video pays what the network delivers with it, once per video the row asked for; a failed or
// skipped one, or a result for a video the row never asked for, pays nothing.
TEST_F(StockRow, AVideoPaysOnceAndOnlyWhenWatchedThrough) {
    struct Case {
        const char* name;
        bool asked;
        std::vector<std::pair<bool, int>> results;
        int paid;
    };
    const Case cases[] = {
        {"watched through", true, {{true, 100}}, 100},
        {"reported twice", true, {{true, 100}, {true, 100}}, 100},
        {"failed or skipped", true, {{false, 0}}, 0},
        {"failed, then another's success", true, {{false, 0}, {true, 100}}, 0},
        {"never asked", false, {{true, 100}}, 0},
    };
    FakeAds& network = ads();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalValue::SavedCoins(50);
        ShopItemUI& row = stockRow(ShopItemUI::ITEM_TYPE::watchVideo);
        world.step(kFrame);
        const int rewardsBefore = played(rewardClip);
        if (c.asked) row.WatchVideo();
        for (const auto& [success, amount] : c.results) {
            if (!c.asked) row.AdsManager_AdResult(success, amount);
            network.finish(success, amount);
        }
        EXPECT_EQ(GlobalValue::SavedCoins(), 50 + c.paid);
        EXPECT_EQ(played(rewardClip) - rewardsBefore, c.paid > 0 ? 1 : 0);
        EXPECT_TRUE(network.listeners.empty());
        world.destroy(row.entity());
        world.step(kFrame);
    }
    EXPECT_EQ(network.videosAsked, 4);
}

// The offer hides its button while the network's wait runs, showing the time left, and offers the
// video again once it is over; without a network there is no video to offer.
TEST_F(StockRow, TheVideoOfferCountsDownItsWaitAndComesBack) {
    ShopItemUI& row = stockRow(ShopItemUI::ITEM_TYPE::watchVideo);
    world.step(kFrame);
    EXPECT_FALSE(shown(row.watchVideocontainer));
    EXPECT_EQ(text(row.priceTxt), "FREE");
    EXPECT_EQ(text(row.rewardedTxt), "+100");

    FakeAds& network = ads();
    struct Step {
        float wait;
        bool offered;
        const char* countdown;
    };
    for (const Step s : {Step{125.9f, false, "2:05"}, Step{61, false, "1:01"}, Step{9, false, "0:09"}, Step{0, true, nullptr}}) {
        SCOPED_TRACE(s.wait);
        network.wait = s.wait;
        world.step(kFrame);
        EXPECT_EQ(shown(row.watchVideocontainer), s.offered);
        if (s.countdown) EXPECT_EQ(text(row.rewardTimeCountDownTxt), s.countdown);
        else EXPECT_FALSE(text(row.rewardTimeCountDownTxt).empty()) << "a notice says the video is there";
    }
    network.wait = 30;
    row.WatchVideo();
    EXPECT_EQ(network.videosAsked, 0) << "no video while the wait runs";
}

// The stock the player holds: darts against the capacity that the pouch upgrade raises, and lives.
TEST_F(StockRow, ShowsTheDartsAgainstTheirCapacityAndTheLives) {
    ShopItemUI& darts = stockRow(ShopItemUI::ITEM_TYPE::buyDart);
    ShopItemUI& lives = stockRow(ShopItemUI::ITEM_TYPE::buyLive);
    GlobalValue::Bullets(5);
    GlobalValue::SaveLives(4);
    world.step(kFrame);
    EXPECT_EQ(text(darts.rewardedTxt), "5/6");
    EXPECT_EQ(text(darts.priceTxt), "100");
    EXPECT_EQ(text(lives.rewardedTxt), "4");
    GlobalValue::UpgradeItemPower(UPGRADE_ITEM_TYPE::dartHoler, 2);
    GlobalValue::Bullets(10);
    world.step(kFrame);
    EXPECT_EQ(text(darts.rewardedTxt), "8/8");
}

}  // namespace
