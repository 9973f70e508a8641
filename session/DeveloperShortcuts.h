#pragma once

class GameManager;

/// The developers' keys in a level (Left Control with R, Shift+R, L, G, F or U): reload, wipe the
/// saved progress, lives, coins, finish, unlock everything. Players never get them: they work only
/// when the program was started with --dev.
class DeveloperShortcuts {
public:
    /// Set once by the program from its --dev option.
    static bool enabled;

    /// Runs the shortcuts pressed this frame in `session`'s scene; nothing unless enabled.
    static void update(GameManager& session);
};
