/*
 * Exercises the static GlobalValue accessors from both sides: a value written through an accessor
 * is looked up under its raw key in the preferences store, and a raw key is set to see what the
 * accessor makes of it. The fixture closes the store around a test, so a test begins with no keys
 * and first meets the read defaults. Where a rt::World appears, it is there because the result
 * depends on live behaviours: a DefaultValue changes the starting numbers, and ResetData works
 * beside a CharacterHolder.
 */
#include <limits>

#include "runtime/core/World.h"
#include "session/CharacterHolder.h"
#include "session/DefaultValue.h"
#include "session/ResetData.h"
#include "tests/session/ProgressFixture.h"

namespace {

// A way of starting the game and the values it should read back. unlimitedDarts has an effect only
// together with throughMainMenu, since it is copied into the DefaultValue that this branch
// creates.
struct FreshInstall {
    const char* name;
    bool throughMainMenu;
    bool unlimitedDarts;
    int coins, lives, darts;
};

class GlobalValueFreshInstall : public ProgressTest, public ::testing::WithParamInterface<FreshInstall> {};

TEST_P(GlobalValueFreshInstall, ReadsTheDefaultsOfHowTheGameStarted) {
    const FreshInstall& c = GetParam();
    rt::World world;
    // The DefaultValue must exist before the static call below, which takes no world. With it a
    // fresh game reads 100 coins and 3 lives; without it 99999 and 6.
    if (c.throughMainMenu) {
        auto& defaults = world.create("Defaults").add<DefaultValue>();
        defaults.defaultBullet = 2;
        defaults.defaultBulletMax = c.unlimitedDarts;
    }
    DefaultValue::WriteFirstRunDefaults();
    EXPECT_TRUE(GlobalValue::isSetDefaultValue());
    EXPECT_EQ(GlobalValue::SavedCoins(), c.coins);
    EXPECT_EQ(GlobalValue::SaveLives(), c.lives);
    EXPECT_EQ(GlobalValue::Bullets(), c.darts);
    EXPECT_FALSE(store().hasKey(GlobalValue::Coins)) << "coins keep their read default";
}

// The last two rows differ only in the unlimited flag: darts go from the 2 set as defaultBullet to
// 6, the capacity of a holder without upgrades. The names become test name suffixes, so they must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GlobalValueFreshInstall,
                         ::testing::Values(FreshInstall{"LevelSceneOnItsOwn", false, false, 99999, 6, 3},
                                           FreshInstall{"ThroughMainMenu", true, false, 100, 3, 2},
                                           FreshInstall{"UnlimitedDartsReadAsCapacity", true, true, 100, 3, 6}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ProgressTest, GlobalValueFirstRunWritesOnlyOnce) {
    rt::World world;
    world.create("Defaults").add<DefaultValue>();
    DefaultValue::WriteFirstRunDefaults();
    // 1 differs from the 3 lives this start writes, so a second write would be noticed.
    GlobalValue::SaveLives(1);
    DefaultValue::WriteFirstRunDefaults();
    EXPECT_EQ(GlobalValue::SaveLives(), 1);
}

TEST_F(ProgressTest, GlobalValueDartCapacityFollowsTheHolderUpgrade) {
    // The limit is applied on reading. The stored 10 reads as 6, and after the upgrade as 6 + 2 =
    // 8 without a new write, because 2.7 counts as 2.
    GlobalValue::Bullets(10);
    EXPECT_EQ(GlobalValue::getDartLimited(), 6);
    EXPECT_EQ(GlobalValue::Bullets(), 6);
    GlobalValue::UpgradeItemPower(UPGRADE_ITEM_TYPE::dartHoler, 2.7f);
    EXPECT_EQ(GlobalValue::getDartLimited(), 8) << "the power is truncated";
    EXPECT_EQ(GlobalValue::Bullets(), 8);
    EXPECT_EQ(store().getInt("Bullets"), 10) << "the write is stored unclamped";
    EXPECT_EQ(store().getFloat("dartHolerUpgradeItemPower"), 2.7f);
    GlobalValue::Bullets(-4);
    EXPECT_EQ(GlobalValue::Bullets(), 0);
}

TEST_F(ProgressTest, GlobalValueLivesNeverStoreBelowZero) {
    GlobalValue::SaveLives(-5);
    // The fallback of -1 tells a stored 0 from a missing key. Lives are limited on writing, unlike
    // the upper limit on darts.
    EXPECT_EQ(store().getInt("SaveLives", -1), 0);
    GlobalValue::SaveLives(4);
    GlobalValue::ResetLives();
    EXPECT_EQ(GlobalValue::SaveLives(), 6);
}

TEST_F(ProgressTest, GlobalValueReadsTheStoreOnEveryAccess) {
    EXPECT_EQ(GlobalValue::LevelHighest(), 1);
    // The keys are changed behind the accessors' back; a cached LevelHighest would still answer 1.
    store().setInt("LevelHighest", 7);
    store().setInt("Attempt", 3);
    store().setInt(GlobalValue::Coins, 42);
    EXPECT_EQ(GlobalValue::LevelHighest(), 7);
    EXPECT_EQ(GlobalValue::Attempt(), 3);
    EXPECT_EQ(GlobalValue::SavedCoins(), 42);
    store().setInt("isSetDefaultValue", 2);
    EXPECT_FALSE(GlobalValue::isSetDefaultValue()) << "a boolean is true only for exactly 1";
}

TEST_F(ProgressTest, GlobalValueGunKeys) {
    EXPECT_EQ(GlobalValue::gunBullet("rifle", 30), 30) << "a new gun starts full";
    // The second argument is the gun's capacity: 45 is cut to 30 before it is stored, while 12
    // fits and is kept.
    GlobalValue::setGunBullet("rifle", 30, 45);
    EXPECT_EQ(store().getInt("gunIDrifle"), 30);
    GlobalValue::setGunBullet("rifle", 30, 12);
    EXPECT_EQ(GlobalValue::gunBullet("rifle", 30), 12);

    EXPECT_FALSE(GlobalValue::isPicked(GUNTYPE::typeA, "rifle"));
    EXPECT_TRUE(GlobalValue::isPicked(GUNTYPE::typeA, "")) << "a slot never stored holds empty text";
    // The key is built from the slot, not the gun, so a slot holds one gun name and typeB is left
    // alone.
    GlobalValue::pickGun(GUNTYPE::typeA, "rifle");
    EXPECT_EQ(store().getString("GUNTYPEtypeA"), "rifle");
    EXPECT_TRUE(GlobalValue::isPicked(GUNTYPE::typeA, "rifle"));
    EXPECT_FALSE(GlobalValue::isPicked(GUNTYPE::typeB, "rifle"));

    EXPECT_TRUE(GlobalValue::gunUnlocked("rifle", true));
    // The second argument of gunUnlocked is the answer for a gun with no key. Once false is stored
    // as 0, it wins over that default of true.
    GlobalValue::setGunUnlocked("rifle", false);
    EXPECT_FALSE(GlobalValue::gunUnlocked("rifle", true));
    EXPECT_EQ(store().getInt("isUnlockedrifle", -1), 0);

    EXPECT_EQ(GlobalValue::gunUpgradeCurrent("rifle", 3), 0);
    // With 3 steps the valid positions are 0 to 2, so a stored 3 reads as -1.
    GlobalValue::setGunUpgradeCurrent("rifle", 3);
    EXPECT_EQ(GlobalValue::gunUpgradeCurrent("rifle", 3), -1) << "past the last step";
    EXPECT_EQ(GlobalValue::gunUpgradeRangeDamage("rifle", 15), 15);
    GlobalValue::setGunUpgradeRangeDamage("rifle", 20);
    EXPECT_EQ(store().getInt("rifleUpgradeRangeDamage"), 20);
}

TEST_F(ProgressTest, GlobalValueUnlockAllOpensEveryWorldAndLevel) {
    GlobalValue::UnlockAll();
    EXPECT_EQ(GlobalValue::worldReached(), std::numeric_limits<int>::max());
    EXPECT_EQ(GlobalValue::LevelHighest(), 9999);
    // Both ends of the run of numbered keys are sampled, and "100" shows where it stops.
    EXPECT_EQ(store().getInt("1"), 10000);
    EXPECT_EQ(store().getInt("99"), 10000);
    EXPECT_FALSE(store().hasKey("100"));
}

TEST_F(ProgressTest, ResetDataWipesOrUnlocksProgressAndRefreshesThePickedCharacter) {
    // The holder refers to this template by raw pointer, so it is declared before the world and
    // destroyed after it.
    const auto hero = rt::Template::fromJson("Hero", {{"name", "Hero"}});
    rt::World world;
    auto& holder = world.create("Holder").add<CharacterHolder>();
    holder.Characters = {rt::TemplateRef{hero.get()}};
    // Stored before the step, after which the holder must have resolved ID 1 to its single entry.
    store().setInt(GlobalValue::ChoosenCharacterInstanceID, 1);
    auto& reset = world.create("Settings").add<ResetData>();
    world.step(1.0f / 60.0f);
    EXPECT_EQ(holder.CharacterPicked.tmpl, hero.get());

    GlobalValue::SavedCoins(5);
    reset.Reset();
    EXPECT_FALSE(store().hasKey(GlobalValue::Coins));
    reset.UnlockAll();
    EXPECT_EQ(GlobalValue::LevelHighest(), 9999);
}

}  // namespace
