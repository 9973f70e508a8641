// The shop as shipped, against the saved progress on disk: a purchase survives a restart and makes
// the character's darts hit harder, and a kill at any moment leaves a purchase whole or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "menus/mainmenu/MainMenuHomeScene.h"
#include "menus/shop/UpgradeItemUI.h"
#include "player/weapons/SimpleProjectile.h"
#include "player/weapons/RangeAttack.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/data/SceneManager.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/UiAction.h"
#include "runtime/physics/BoxCollider2D.h"
#include "session/GlobalValue.h"
#include "tests/level-data/LevelScene.h"
#include "tests/player/weapons/WeaponTest.h"
#include "tests/support/TempFolder.h"
#include "world/SpawnSystemHelper.h"

namespace {

namespace fs = std::filesystem;

/// A level world for the shipped character, and the shipped main menu in a world of its own, on the
/// saved progress of `saves`.
class ShippedShop : public LevelScene {
protected:
    /// Opens the main menu's shop and presses the buy button of one of its upgrade rows.
    static UpgradeValue buyInTheShop(const std::string& rowName) {
        rt::World menu;
        auto& scenes = menu.addSystem(std::make_unique<rt::SceneManager>());
        std::string error;
        EXPECT_TRUE(scenes.loadList(&error)) << error;
        EXPECT_EQ(scenes.loadSceneNow(menu, "MainMenu"), "");
        menu.step(kFrame);
        EXPECT_NE(MainMenuHomeScene::Instance, nullptr);
        if (!MainMenuHomeScene::Instance) return {};
        MainMenuHomeScene::Instance->OpenShop(true);
        menu.step(kFrame);
        rt::Entity* shop = MainMenuHomeScene::Instance->Shop.get();
        rt::Entity* row = shop ? shop->findChild("Window/Upgrades/" + rowName) : nullptr;
        EXPECT_NE(row, nullptr) << rowName;
        if (!row) return {};
        auto& upgrade = *row->get<UpgradeItemUI>();
        const UpgradeValue step = upgrade.itemUpgrade.at(static_cast<size_t>(upgrade.nextUpgradeLevel));
        rt::UiAction::runAll(upgrade.upgradeButton->get<rt::Button>()->onClick, "Button", *upgrade.upgradeButton);
        return step;
    }

    /// The damage of one dart that a newly placed shipped character throws at a target in front of it.
    int dartDamage() {
        place("Player/Player");
        auto* darts = world.findObjectOfType<RangeAttack>();
        EXPECT_NE(darts, nullptr);
        if (!darts) return -1;
        pool->PreloadIfMissing(darts->Projectile, 4);
        pool->PreloadIfMissing(pool->GetNextObject(darts->Projectile, false)->get<SimpleProjectile>()->DestroyEffect, 4);
        rt::Entity& target = world.create("Target");
        target.setLayer(rt::Layers::index("Enemies"));
        target.setPosition({darts->entity().position().x + 3, 0, 0});
        auto& box = target.add<rt::BoxCollider2D>();
        box.size = {1, 40};
        box.refresh();
        auto& probe = target.add<DamageProbe>();
        world.step(kFrame);
        GlobalValue::Bullets(1);
        EXPECT_TRUE(darts->Fire(false));
        for (int i = 0; i < 60 && probe.hits == 0; ++i) world.step(kFrame);
        EXPECT_EQ(probe.hits, 1);
        const int damage = probe.total;
        world.destroy(target);
        world.destroy(darts->entity());
        world.step(kFrame);
        return damage;
    }

    SpawnSystemHelper* pool = &world.create("Pool").add<SpawnSystemHelper>();
    const TempFolder saves;
};

TEST_F(ShippedShop, ABoughtDartUpgradeSurvivesARestartAndMakesEachDartHitHarder) {
    rt::PrefsStore::open(saves.path());
    GlobalValue::SavedCoins(1000);
    const int before = dartDamage();
    const UpgradeValue bought = buyInTheShop("Darts");
    rt::PrefsStore::close();  // the game ends

    rt::PrefsStore::open(saves.path());
    EXPECT_EQ(GlobalValue::SavedCoins(), 1000 - bought.price);
    EXPECT_EQ(GlobalValue::UpgradeItemLevel(UPGRADE_ITEM_TYPE::dart), 1);
    EXPECT_GT(bought.power, 0);
    EXPECT_EQ(dartDamage(), before + static_cast<int>(bought.power));
}

// Each step costs a little and grants its number as power: the stored coins tell how many steps were
// paid for, and the stored count and power must tell the same.
constexpr int kStartCoins = 1000000;
constexpr int kSteps = 200000;
int stepPrice(int step) { return 1 + step % 7; }

TEST(ShopPurchaseDurability, AKillAtAnyMomentLeavesEachPurchaseWholeOrNotAtAll) {
    const TempFolder dir;
    rt::Random random(20261230);
    for (int attempt = 0; attempt < 12; ++attempt) {
        const fs::path saves = dir / ("kill " + std::to_string(attempt));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            rt::Log::setStderrEnabled(false);
            rt::PrefsStore::open(saves);
            GlobalValue::SavedCoins(kStartCoins);
            rt::World world;
            auto& row = world.create("Row").add<UpgradeItemUI>();
            row.upgradeType = UPGRADE_ITEM_TYPE::dart;
            for (int step = 0; step < kSteps; ++step) row.itemUpgrade.push_back({stepPrice(step), static_cast<float>(step + 1)});
            world.step(1.0f / 60);
            const int ready = 1;
            if (write(fds[1], &ready, sizeof ready) != sizeof ready) _exit(2);
            for (;;) row.Upgrade();  // buys on until the kill, each purchase handed to the disk at once
        }
        close(fds[1]);
        int ready = 0;
        ASSERT_EQ(read(fds[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready)) << "the buyer died";
        close(fds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, 20000)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the buyer ended on its own";

        const rt::PrefsStore store(saves / rt::PrefsStore::fileName);
        const int level = store.getInt("dart", 0);
        int spent = 0;
        for (int step = 0; step < level; ++step) spent += stepPrice(step);
        SCOPED_TRACE("kill " + std::to_string(attempt) + ", " + std::to_string(level) + " steps stored");
        EXPECT_LT(level, kSteps) << "the kill came after the last purchase";
        ASSERT_EQ(store.getInt(GlobalValue::Coins, kStartCoins), kStartCoins - spent);
        ASSERT_EQ(store.getFloat("dartUpgradeItemPower", 0), static_cast<float>(level));
    }
}

}  // namespace
