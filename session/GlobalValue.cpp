/*
 * Maps each piece of progress to a text key in the preferences store and supplies the default at
 * the read, so a fresh save needs no set-up here. Keys with a variable part are joined in one
 * shared buffer, except the enum-based power keys, which are prebuilt. Some limits are applied on
 * reading and others on writing, so a stored number can differ from the one returned. The key
 * spellings are the save format: changing one orphans the values saved under it.
 */
#include "session/GlobalValue.h"

#include <algorithm>
#include <array>
#include <string>

#include "runtime/store/PrefsStore.h"
#include "session/DefaultValue.h"

namespace {

constexpr int coinsWithoutMainMenu = 99999;
constexpr int defaultLives = 6;
constexpr int defaultDarts = 3;
// The largest 32-bit int, so no world number compares above it; adding one to it would overflow.
constexpr int unlockedWorld = 2147483647;
constexpr int unlockedLevel = 9999;
constexpr int unlockedLevelKeyValue = 10000;
constexpr int levelKeyCount = 99;

rt::PrefsStore& store() { return rt::PrefsStore::instance(); }

// Keys are joined in one buffer made at start-up, so reading a value in a frame does not
// allocate; a key lives until the next one is made (the store copies what it keeps).
std::string keyBuffer = [] {
    std::string b;
    b.reserve(128);
    return b;
}();

// Neither argument may point into keyBuffer, since assign overwrites it before b is appended. Two
// results must not be held together: the second call changes the text behind the first.
std::string_view key(std::string_view a, std::string_view b) {
    keyBuffer.assign(a).append(b);
    return keyBuffer;
}

// The enumerator is used as an unchecked index, so values must run from 0 without gaps, in the
// order of the names.
template <class E> std::string_view nameOf(E value) {
    return rt::EnumNames<E>::names[static_cast<size_t>(value)];
}

// Built once: the dart capacity is read every frame (the HUD's counter) and must not allocate.
const std::string& powerKey(UPGRADE_ITEM_TYPE item) {
    static const auto keys = [] {
        std::array<std::string, rt::EnumNames<UPGRADE_ITEM_TYPE>::names.size()> k;
        // The assignment copies the text out of the shared buffer, so later key() calls cannot
        // change these entries.
        for (size_t i = 0; i < k.size(); ++i) k[i] = key(rt::EnumNames<UPGRADE_ITEM_TYPE>::names[i], "UpgradeItemPower");
        return k;
    }();
    return keys[static_cast<size_t>(item)];
}

}  // namespace

int GlobalValue::levelPlaying = -1;
int GlobalValue::totalLevel = 1;
bool GlobalValue::isFirstOpenMainMenu = true;
bool GlobalValue::isSound = true;
bool GlobalValue::isMusic = true;
rt::EntityRef GlobalValue::currentGunTypeID;
rt::EntityRef GlobalValue::currentHighestLevelObj;
rt::TemplateRef GlobalValue::CharacterPrefab;

bool GlobalValue::readBool(std::string_view k, bool defaultValue) { return store().getInt(k, defaultValue ? 1 : 0) == 1; }

void GlobalValue::writeBool(std::string_view k, bool value) { store().setInt(k, value ? 1 : 0); }

int GlobalValue::SavedCoins() {
    // The fallback is not written back, so until the first write the purse depends on whether a
    // DefaultValue exists at that moment.
    return store().getInt(Coins, DefaultValue::Instance ? DefaultValue::Instance->defaultCoin : coinsWithoutMainMenu);
}

void GlobalValue::SavedCoins(int coins) { store().setInt(Coins, coins); }

int GlobalValue::SaveLives() { return store().getInt("SaveLives", defaultLives); }

// Only the write has the floor; a negative number already in the store is read as it is.
void GlobalValue::SaveLives(int lives) { store().setInt("SaveLives", std::max(lives, 0)); }

// A final game over gives back what a new save starts with, never more.
void GlobalValue::ResetLives() {
    SaveLives(DefaultValue::Instance ? DefaultValue::Instance->defaultLives : defaultLives);
    currentGunTypeID = {};
}

// With a dartHoler power of 2 the capacity is 8, so a stored 20 reads as 8 but stays 20, and a
// later upgrade reveals more of it. std::clamp needs a capacity of at least 0, so that power must
// stay above -7.
int GlobalValue::Bullets() { return std::clamp(store().getInt("Bullets", defaultDarts), 0, getDartLimited()); }

void GlobalValue::Bullets(int darts) { store().setInt("Bullets", darts); }

int GlobalValue::powerBullet() { return store().getInt("powerBullet", 0); }

void GlobalValue::powerBullet(int darts) { store().setInt("powerBullet", darts); }

int GlobalValue::LevelHighest() { return store().getInt("LevelHighest", 1); }

void GlobalValue::LevelHighest(int level) { store().setInt("LevelHighest", level); }

int GlobalValue::worldReached() { return store().getInt(WorldReached, 1); }

void GlobalValue::worldReached(int world) { store().setInt(WorldReached, world); }

int GlobalValue::Attempt() { return store().getInt("Attempt", 0); }

void GlobalValue::Attempt(int deaths) { store().setInt("Attempt", deaths); }

bool GlobalValue::isSetDefaultValue() { return readBool("isSetDefaultValue", false); }

void GlobalValue::isSetDefaultValue(bool written) { writeBool("isSetDefaultValue", written); }

bool GlobalValue::storySeen(std::string_view comicScene) { return readBool(key("StorySeen", comicScene), false); }

void GlobalValue::storySeen(std::string_view comicScene, bool seen) { writeBool(key("StorySeen", comicScene), seen); }

int GlobalValue::getDartLimited() {
    return normalBulletLimited + static_cast<int>(UpgradeItemPower(UPGRADE_ITEM_TYPE::dartHoler));
}

float GlobalValue::UpgradeItemPower(std::string_view itemName) {
    // Builds the same key as powerKey does for an item of that name, so both overloads share one
    // saved value.
    return store().getFloat(key(itemName, "UpgradeItemPower"), 0);
}

void GlobalValue::UpgradeItemPower(std::string_view itemName, float power) {
    store().setFloat(key(itemName, "UpgradeItemPower"), power);
}

float GlobalValue::UpgradeItemPower(UPGRADE_ITEM_TYPE item) { return store().getFloat(powerKey(item), 0); }

void GlobalValue::UpgradeItemPower(UPGRADE_ITEM_TYPE item, float power) { store().setFloat(powerKey(item), power); }

// The key is the bare item name, so an item must not be named like another saved value, such as
// "Bullets".
int GlobalValue::UpgradeItemLevel(UPGRADE_ITEM_TYPE item) { return store().getInt(nameOf(item), 0); }

void GlobalValue::UpgradeItemLevel(UPGRADE_ITEM_TYPE item, int level) { store().setInt(nameOf(item), level); }

bool GlobalValue::isPicked(GUNTYPE slot, std::string_view gunID) {
    return store().getString(key("GUNTYPE", nameOf(slot))) == gunID;
}

// A slot holds one gun ID, so picking a gun replaces the slot's former pick.
void GlobalValue::pickGun(GUNTYPE slot, std::string_view gunID) { store().setString(key("GUNTYPE", nameOf(slot)), gunID); }

// A gun with no saved count starts full. The cap is applied on writing only: a saved 30 still
// reads 30 if maxBullet is later 20.
int GlobalValue::gunBullet(std::string_view gunID, int maxBullet) { return store().getInt(key("gunID", gunID), maxBullet); }

void GlobalValue::setGunBullet(std::string_view gunID, int maxBullet, int rounds) {
    store().setInt(key("gunID", gunID), std::min(rounds, maxBullet));
}

bool GlobalValue::gunUnlocked(std::string_view gunID, bool unlockDefault) {
    // The default counts only until setGunUnlocked has stored a value for this gun; after that the
    // stored value decides.
    return readBool(key("isUnlocked", gunID), unlockDefault);
}

void GlobalValue::setGunUnlocked(std::string_view gunID, bool unlocked) { writeBool(key("isUnlocked", gunID), unlocked); }

int GlobalValue::gunUpgradeCurrent(std::string_view gunID, int stepCount) {
    const int step = store().getInt(key(gunID, "upgradeCurrent"), 0);
    // With 3 steps, 0 to 2 come back unchanged and 3 gives -1, so callers must test for -1 before
    // indexing. The stored number itself is untouched.
    return step >= stepCount ? -1 : step;
}

void GlobalValue::setGunUpgradeCurrent(std::string_view gunID, int step) { store().setInt(key(gunID, "upgradeCurrent"), step); }

int GlobalValue::gunUpgradeRangeDamage(std::string_view gunID, int firstStepDamage) {
    // Damage and step index have separate keys and neither write updates the other, so an upgrade
    // has to store both.
    return store().getInt(key(gunID, "UpgradeRangeDamage"), firstStepDamage);
}

void GlobalValue::setGunUpgradeRangeDamage(std::string_view gunID, int damage) {
    store().setInt(key(gunID, "UpgradeRangeDamage"), damage);
}

void GlobalValue::UnlockAll() {
    worldReached(unlockedWorld);
    // Level keys are plain decimal numbers without a prefix. Earlier values under them are
    // overwritten, so this cannot be undone from the store.
    for (int level = 1; level <= levelKeyCount; ++level) store().setInt(std::to_string(level), unlockedLevelKeyValue);
    LevelHighest(unlockedLevel);
}
