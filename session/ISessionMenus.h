#pragma once

/// What the session asks of the level's in-level menus. The menu manager implements it; without
/// one in the scene the session simply skips these calls.
class ISessionMenus {
public:
    virtual ~ISessionMenus() = default;
    /// Opens (after its own delay) or closes the continue offer.
    virtual void OpenSaveMe(bool open) = 0;
    /// Shows the game-over panel after its delay.
    virtual void GameOver() = 0;
    /// Shows the level-complete panel.
    virtual void Gamefinish() = 0;
    /// Reloads the current scene.
    virtual void RestartGame() = 0;
    /// Shows or hides the in-play GUI panel.
    virtual void ShowGUI(bool show) = 0;
};
