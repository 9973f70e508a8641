#pragma once
#include <string>
#include <string_view>

#include "runtime/core/EntityRef.h"
#include "runtime/data/TemplateRef.h"
#include "session/GunType.h"
#include "session/UpgradeItemType.h"

/// Saved progress: one operation per saved value, each reading the process-wide PrefsStore on every
/// call (nothing is cached, so every read sees the last write), plus values that live only while the
/// game runs. Booleans are stored as 1 or 0 and read true only for exactly 1.
class GlobalValue {
public:
    // Key texts shared with the screens that read these keys themselves.
    static constexpr const char* WorldReached = "WorldReached";
    static constexpr const char* Coins = "Coins";
    static constexpr const char* ChoosenCharacterInstanceID = "ChoosenCharacterInstanceID";

    // Values of this run only.
    static int levelPlaying;              ///< the level being played [-1]
    static int totalLevel;                ///< playing past it returns to the main menu [1]
    static bool isFirstOpenMainMenu;      ///< cleared the first time the main menu opens
    static bool isSound;                  ///< effects switch of the menus
    static bool isMusic;                  ///< music switch of the menus
    static rt::EntityRef currentGunTypeID;        ///< the special gun carried between levels, or none
    static rt::EntityRef currentHighestLevelObj;  ///< the map marker of the highest level
    static rt::TemplateRef CharacterPrefab;
    static constexpr int normalBulletLimited = 6;  ///< base dart capacity

    /// The coin purse; reads 100 (or DefaultValue's defaultCoin) when a DefaultValue exists, else 99999.
    static int SavedCoins();
    static void SavedCoins(int coins);
    /// Lives [6]; a write below 0 stores 0.
    static int SaveLives();
    static void SaveLives(int lives);
    /// Lives back to the first-run lives (DefaultValue's, else 6) and the carried special gun
    /// forgotten (game over).
    static void ResetLives();
    /// Darts [3]; a read is clamped to 0 .. getDartLimited(), a write is stored as given.
    static int Bullets();
    static void Bullets(int darts);
    /// Powered darts left [0].
    static int powerBullet();
    static void powerBullet(int darts);
    /// Highest unlocked level [1].
    static int LevelHighest();
    static void LevelHighest(int level);
    /// Highest unlocked world [1].
    static int worldReached();
    static void worldReached(int world);
    /// Deaths so far [0].
    static int Attempt();
    static void Attempt(int deaths);
    /// The first-run defaults have been written [false].
    static bool isSetDefaultValue();
    static void isSetDefaultValue(bool written);
    /// The story comic of that scene has been seen through or skipped in this game [false].
    static bool storySeen(std::string_view comicScene);
    static void storySeen(std::string_view comicScene, bool seen);

    /// Dart capacity: normalBulletLimited plus the power bought for dartHoler, truncated.
    static int getDartLimited();
    /// The power granted by the last bought level of a shop item [0].
    static float UpgradeItemPower(std::string_view itemName);
    static void UpgradeItemPower(std::string_view itemName, float power);
    static float UpgradeItemPower(UPGRADE_ITEM_TYPE item);
    static void UpgradeItemPower(UPGRADE_ITEM_TYPE item, float power);
    /// The bought level of a shop item [0].
    static int UpgradeItemLevel(UPGRADE_ITEM_TYPE item);
    static void UpgradeItemLevel(UPGRADE_ITEM_TYPE item, int level);

    /// True when the gun slot's stored pick is this gun (never stored: empty text, false).
    static bool isPicked(GUNTYPE slot, std::string_view gunID);
    static void pickGun(GUNTYPE slot, std::string_view gunID);

    // Per-gun keys, for the gun class that owns the defaults.
    /// Rounds left [maxBullet]; a write above maxBullet stores maxBullet.
    static int gunBullet(std::string_view gunID, int maxBullet);
    static void setGunBullet(std::string_view gunID, int maxBullet, int rounds);
    static bool gunUnlocked(std::string_view gunID, bool unlockDefault);
    static void setGunUnlocked(std::string_view gunID, bool unlocked);
    /// Index of the current upgrade step [0]; -1 when stored at or past `stepCount`.
    static int gunUpgradeCurrent(std::string_view gunID, int stepCount);
    static void setGunUpgradeCurrent(std::string_view gunID, int step);
    /// Damage of the current upgrade step [the first step's damage].
    static int gunUpgradeRangeDamage(std::string_view gunID, int firstStepDamage);
    static void setGunUpgradeRangeDamage(std::string_view gunID, int damage);

    /// Unlocks every world and level: WorldReached, the keys "1" to "99" and LevelHighest.
    static void UnlockAll();

private:
    static bool readBool(std::string_view key, bool defaultValue);
    static void writeBool(std::string_view key, bool value);
};
