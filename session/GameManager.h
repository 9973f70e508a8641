#pragma once
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Color.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "session/GameState.h"

class ISessionCharacter;
class ISessionMenus;
class SoundManager;

/// The level session: its state, the last checkpoint, the key flag and a few counters. It drives
/// start of play, death (continue offer or game over), continue and level finish, broadcasting an
/// IListener event to the scene at each.
class GameManager final : public rt::Behaviour {
public:
    /// The level scene's session; set when it is created, cleared when it goes.
    static GameManager* Instance;

    GameState State = GameState::Menu;
    rt::LayerMask playerLayer;  ///< what enemies, traps and signs look for
    rt::LayerMask enemyLayer;   ///< what melee hits
    rt::LayerMask groundLayer;  ///< what checkpoints, grenades and bosses stand on
    int continueCoinCost = 100; ///< coins needed for the continue offer
    rt::TemplateRef FloatingText;
    rt::Vec2 currentCheckpoint; ///< where a continue puts the character back
    bool hasKey = false;
    bool hideGUI = false;       ///< never show the GUI panel in this level
    /// What follows this level's completion in place of the next level (the game's last level
    /// names the ending comic); empty: the next level, or the main menu after the last.
    std::string nextSceneName;
    bool isWatchingAd = false;  ///< halts the continue offer's countdown while true
    int Point = 0;              ///< level score
    int MissionStarCollected = 0;

    /// Play begins: Playing, IPlay to the scene, level music.
    void StartGame();
    /// The character died. Opens the continue offer when it can be paid for and `forceGameOver`
    /// is false, else ends the game. Completes within the call; repeated reports are harmless, and
    /// a finished level ignores it.
    void GameOver(bool forceGameOver);
    /// A continue was paid: IOnRespawn, respawn at the checkpoint, Playing again 1.5 game seconds later.
    void Continue();
    /// The level is complete: Finish, ISuccess, and FinishGame after `delay` game seconds. Once only.
    void GameFinish(int delay);
    /// Stops the character, opens the level-complete panel, mutes the music, plays the finish sound.
    void FinishGame();
    /// Raises the saved highest level when the level being played is the highest.
    void UnlockLevel();
    /// Reloads the level (the game-over panel's try-again).
    void ResetLevel();
    /// True when the saved coins pay for a continue.
    bool canBeSave() const;
    void SaveCheckPoint(rt::Vec2 point) { currentCheckpoint = point; }
    void AddPoint(int amount) { Point += amount; }
    /// Adds darts to the saved count, unless the first-run defaults made them unlimited.
    void AddBullet(int amount);
    /// Holds the camera still (true) or puts it back on the character (false).
    void PauseCamera(bool pause);
    /// Makes a FloatingText under the menus' canvas at the screen point of world `position`.
    void ShowFloatingText(const std::string& text, rt::Vec2 position, rt::Color color);

    bool isHasKey() const { return hasKey; }
    /// Stores the key flag and tells the GUI's key indicator.
    void isHasKey(bool value);

    /// True while a level session exists and plays.
    static bool sessionPlaying() { return Instance && Instance->State == GameState::Playing; }
    /// The level's character, or null when it is gone.
    ISessionCharacter* Player() const;
    rt::Entity* playerEntity() const { return player_.get(); }
    /// The scene's menus, or null when the scene has none.
    ISessionMenus* menuManager() const;
    SoundManager* soundManager() const;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    rt::Routine continueRoutine();
    rt::Routine playWithoutMenus();
    void findCharacter();
    void showGUI();

    rt::EntityRef player_;
    rt::EntityRef menus_;
};
