#include "tests/menus/shop/ShopFixture.h"

#include "session/GlobalValue.h"

namespace {

using UpgradeRow = ShopScene;

// The three-step row of 100, 200 and 400 coins for powers 1, 2 and 3, bought from 250 coins and then
// from plenty: each purchase spends its price alone and stores its power; too few coins change
// nothing and say so; the last step ends the row for good.
TEST_F(UpgradeRow, BuysStepByStepAndEndsAtMax) {
    GlobalValue::SavedCoins(250);
    UpgradeItemUI& row = upgradeRow(UPGRADE_ITEM_TYPE::sword, {{100, 1}, {200, 2}, {400, 3}});
    world.step(kFrame);
    EXPECT_EQ(text(row.coinTxt), "100");
    EXPECT_EQ(text(row.extraTxt), "+0");

    row.Upgrade();
    EXPECT_EQ(GlobalValue::SavedCoins(), 150);
    EXPECT_EQ(GlobalValue::UpgradeItemPower(UPGRADE_ITEM_TYPE::sword), 1);
    EXPECT_EQ(GlobalValue::UpgradeItemLevel(UPGRADE_ITEM_TYPE::sword), 1);
    EXPECT_EQ(text(row.extraTxt), "+1");
    EXPECT_EQ(text(row.coinTxt), "200");
    EXPECT_EQ(played(upgradeClip), 1);

    row.Upgrade();  // 150 coins for a 200 step
    EXPECT_EQ(GlobalValue::SavedCoins(), 150);
    EXPECT_EQ(GlobalValue::UpgradeItemPower(UPGRADE_ITEM_TYPE::sword), 1);
    EXPECT_EQ(GlobalValue::UpgradeItemLevel(UPGRADE_ITEM_TYPE::sword), 1);
    EXPECT_EQ(played(notEnoughClip), 1);
    EXPECT_TRUE(shown(coinsNotice->Panel)) << "the player is told why nothing happened";

    GlobalValue::SavedCoins(1000);
    row.Upgrade();
    row.Upgrade();
    EXPECT_EQ(GlobalValue::SavedCoins(), 400);
    EXPECT_EQ(GlobalValue::UpgradeItemPower(UPGRADE_ITEM_TYPE::sword), 3) << "each step replaces the power";
    EXPECT_EQ(text(row.coinTxt), "MAX");
    EXPECT_FALSE(shown(row.upgradeButton));
    EXPECT_FALSE(row.upgradeButton->get<rt::Button>()->interactable);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("dot " + std::to_string(i));
        const rt::EntityRef& dot = row.upgradeDots[static_cast<size_t>(i)];
        EXPECT_EQ(shown(dot), i < 3) << "a row of three steps shows three dots";
        if (i < 3) {
            EXPECT_EQ(dot->get<rt::Image>()->sprite, row.dotImageOn);
        }
    }

    row.Upgrade();  // a press that reaches the row anyway
    EXPECT_EQ(GlobalValue::SavedCoins(), 400);
    EXPECT_EQ(GlobalValue::UpgradeItemLevel(UPGRADE_ITEM_TYPE::sword), 3);
}

// What a row shows from the store: the power truncated, the dodge's with a minus, and a step count
// that no step table has (an older table, a hand-edited save) read as the nearest real one.
TEST_F(UpgradeRow, ShowsTheStoredStateAndNeverReadsPastItsSteps) {
    struct Case {
        const char* name;
        UPGRADE_ITEM_TYPE type;
        float power;
        int level;
        const char *extra, *price;
        int coinsAfterABuy;
    };
    const Case cases[] = {
        {"power truncated", UPGRADE_ITEM_TYPE::sword, 3.7f, 1, "+3", "20", 980},
        {"dodge shows a minus", UPGRADE_ITEM_TYPE::doggeRecharge, 2, 0, "-2", "10", 990},
        {"negative count", UPGRADE_ITEM_TYPE::dart, 0, -4, "+0", "10", 990},
        {"count past the table", UPGRADE_ITEM_TYPE::dartHoler, 6, 9, "+6", "MAX", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalValue::SavedCoins(1000);
        GlobalValue::UpgradeItemPower(c.type, c.power);
        GlobalValue::UpgradeItemLevel(c.type, c.level);
        UpgradeItemUI& row = upgradeRow(c.type, {{10, 1}, {20, 2}});
        world.step(kFrame);
        EXPECT_EQ(text(row.extraTxt), c.extra);
        EXPECT_EQ(text(row.coinTxt), c.price);
        row.Upgrade();
        EXPECT_EQ(GlobalValue::SavedCoins(), c.coinsAfterABuy);
        world.destroy(row.entity());
    }
}

}  // namespace
