// The shop in the real program, headless, as players reach it: by mouse and touch, by keys, by the
// pad and the TV remote's arrows and enter, and the free coins of a rewarded video.
#include <string>
#include <vector>

#include "runtime/store/PrefsStore.h"
#include "tests/support/ProgramRun.h"

namespace {

using namespace programrun;

// Where the layout puts the buttons, in 1280x720 UI units from the top-left.
constexpr UiPoint kShop{1122, 648};      // the start menu's bottom-right corner
constexpr UiPoint kSwordBuy{632, 306};   // the first upgrade row's buy button
constexpr UiPoint kNoticeOk{640, 430};   // on the not-enough-coins notice
constexpr UiPoint kShopBack{72, 68};
constexpr UiPoint kWatchVideo{1084, 604};

// Script lines: a finger's tap at `p` (a touch, not the mouse).
std::string touch(long long frame, UiPoint p) {
    const std::string at = " pointer:1 " + std::to_string(p.x) + " " + std::to_string(p.y);
    return std::to_string(frame) + at + " down\n" + std::to_string(frame + 2) + at + " up\n";
}

const std::string kSwordSteps = " --watch Sword/UpgradeItemUI.nextUpgradeLevel";

class ShopProgram : public ProgramRunTest {
protected:
    void SetUp() override { acceptFirstStartNotice(saves()); }
    static std::string shot(int frame, const std::string& name) {
        return " --screenshot " + std::to_string(frame) + "=" + screenshot("shop", name).string();
    }
    static Json swordSteps(const Json& row) { return row["watch"]["Sword/UpgradeItemUI.nextUpgradeLevel"]; }
};

// A fresh save holds 100 coins: the sword's first step takes them all; the second is refused, changes
// nothing and says so in a notice, which a tap (touch) closes; a tap on back leaves the shop.
TEST_F(ShopProgram, ThePointerBuysAStepAndTooFewCoinsBuyNothing) {
    const std::string script = click(10, kShop) + click(40, kSwordBuy) + click(70, kSwordBuy) + touch(100, kNoticeOk) + touch(110, kShopBack);
    const std::vector<Json> rows = run("--scene MainMenu --frames 130" + kSwordSteps + shot(30, "shop") + shot(80, "not-enough-coins"),
                                       script, "pointer");
    ASSERT_GE(rows.size(), 130u);
    EXPECT_TRUE(swordSteps(rows[5]).is_null()) << "the shop showed before its button was pressed";
    EXPECT_EQ(swordSteps(rows[30]), 0);
    EXPECT_EQ(rows[30]["coins"], 100);
    EXPECT_EQ(swordSteps(rows[60]), 1);
    EXPECT_EQ(rows[60]["coins"], 0) << "the step costs exactly its price";
    EXPECT_EQ(swordSteps(rows[90]), 1);
    EXPECT_EQ(rows[90]["coins"], 0);
    EXPECT_TRUE(swordSteps(rows[125]).is_null()) << "the notice or back did not close";
    EXPECT_GT(coloursIn(screenshot("shop", "shop")), 8u);
}

// Keys and remote: right from PLAY reaches the shop button, enter opens the shop on the first buy
// button and enter buys; the pad's A is refused (no coins left) and its notice takes the selection,
// enter closes it, and the pad's B leaves the shop.
TEST_F(ShopProgram, KeysPadAndRemoteReachTheShopAndBuy) {
    const std::string script =
        key(10, "Right") + key(20, "Return") + key(40, "Keypad Enter") + key(60, "pad:a") + key(80, "Return") + key(100, "pad:b");
    const std::vector<Json> rows = run("--scene MainMenu --frames 130" + kSwordSteps, script, "keys");
    ASSERT_GE(rows.size(), 130u);
    EXPECT_EQ(swordSteps(rows[30]), 0) << "the keys did not open the shop";
    EXPECT_EQ(swordSteps(rows[50]), 1);
    EXPECT_EQ(rows[50]["coins"], 0);
    EXPECT_EQ(swordSteps(rows[90]), 1);
    EXPECT_EQ(rows[90]["coins"], 0);
    EXPECT_TRUE(swordSteps(rows[120]).is_null()) << "the pad's back did not leave the shop";
}

// The shipped pouch row bought to its last step by keys: each step costs its price, the row shows
// MAX and its button goes, handing the selection to the row above, where enter buys on.
TEST_F(ShopProgram, TheLastStepEndsTheRowAndTheKeysGoOnFromTheRowAbove) {
    rt::PrefsStore::open(saves()).setInt("Coins", 5000);
    rt::PrefsStore::close();
    std::string script = key(10, "Right") + key(20, "Return") + key(30, "Down") + key(40, "Down");
    for (int press = 0; press < 4; ++press) script += key(50 + 10 * press, "Return");
    const std::vector<Json> rows =
        run("--scene MainMenu --frames 100 --watch Pouch/UpgradeItemUI.nextUpgradeLevel,Darts/UpgradeItemUI.nextUpgradeLevel" +
                shot(76, "max"),
            script, "max");
    ASSERT_GE(rows.size(), 100u);
    const Json& bought = rows[76];
    EXPECT_EQ(bought["watch"]["Pouch/UpgradeItemUI.nextUpgradeLevel"], 3);
    EXPECT_EQ(bought["watch"]["Darts/UpgradeItemUI.nextUpgradeLevel"], 0);
    EXPECT_EQ(bought["coins"], 5000 - 150 - 400 - 800);
    EXPECT_EQ(rows.back()["watch"]["Darts/UpgradeItemUI.nextUpgradeLevel"], 1) << "the selection went with the pouch's button";
    EXPECT_EQ(rows.back()["coins"], 5000 - 150 - 400 - 800 - 100);
    EXPECT_GT(coloursIn(screenshot("shop", "max")), 8u);
}

// The development advertising service: a watched video pays the offer once (its button then waits
// out the service's time), a failed one pays nothing.
TEST_F(ShopProgram, AWatchedVideoPaysOnceAndAFailedOneNothing) {
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds ? "watched" : "failed");
        const std::string name = succeeds ? "video" : "failed-video";
        const std::vector<Json> rows =
            run(std::string("--scene MainMenu --frames 400 --dev-ads ") + (succeeds ? "succeed" : "fail") + shot(380, name),
                click(10, kShop) + click(40, kWatchVideo) + click(300, kWatchVideo), name);
        ASSERT_GE(rows.size(), 400u);
        const int start = rows.front()["coins"];
        EXPECT_EQ(rows[60]["coins"], start) << "paid before the video ended";
        EXPECT_EQ(rows.back()["coins"], start + (succeeds ? 100 : 0));
    }
}

}  // namespace
