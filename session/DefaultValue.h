#pragma once
#include "runtime/core/Behaviour.h"

/// The first-run defaults, kept in the main menu scene. Its presence also tells the level scene that
/// the game was started through the main menu. Survives scene loads; a second copy removes itself.
class DefaultValue final : public rt::Behaviour {
public:
    static DefaultValue* Instance;

    int defaultLives = 3;          ///< lives written on first run
    int defaultCoin = 100;         ///< what "Coins" reads while nothing is stored
    bool defaultBulletMax = false; ///< unlimited darts
    int defaultBullet = 0;         ///< darts written on first run when not unlimited

    /// On first run (nothing written yet) marks the defaults written and, when a DefaultValue
    /// exists, stores its darts and lives. Coins keep their read default until first changed.
    static void WriteFirstRunDefaults();

    void awake() override;
    void onDestroy() override;
};
