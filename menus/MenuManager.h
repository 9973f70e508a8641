#pragma once
#include <memory>
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/render/Sprite.h"
#include "session/ISessionMenus.h"

namespace rt {
class Input;
struct SceneLoad;
}

/// The menu layer of a level scene: start panel, HUD, on-screen controls, pause, continue offer,
/// game over, level complete and loading. It answers the session and the player's buttons, stops
/// and restores time for the pause, and leaves the level by scene name. Placed before the canvas's
/// EventSystem, so the touch that brings the on-screen controls already presses them.
class MenuManager final : public rt::Behaviour, public ISessionMenus {
public:
    /// The level's menus; set when created, cleared when destroyed.
    static MenuManager* Instance;

    rt::EntityRef Startmenu, GUI, Gameover, GameFinish, GamePause, Controller, SaveMe, Loading;
    rt::EntityRef soundImage, musicImage;  ///< Images of the two switches
    rt::Sprite soundImageOn, soundImageOff, musicImageOn, musicImageOff;
    rt::EntityRef slider;        ///< Slider of the loading panel, optional
    rt::EntityRef progressText;  ///< Text beside it, optional

    void TurnSound();
    void TurnMusic();
    /// Pauses play (time scale 0) or resumes it (time scale 1); does nothing unless the session is
    /// playing or paused.
    void Pause();
    /// Unlocks the next level and loads it, or the main menu after the last level or a test level;
    /// a level whose session names a next scene (the last level's ending) loads that instead.
    void NextLevel();
    /// Loads the active scene again.
    void RestartGame() override;
    void HomeScene();
    /// Lets the on-screen controls show (true) or hides them. They show only while touch is in use:
    /// on a touch device, or from a touch until the next key or pad press.
    void TurnController(bool turnOn);
    /// Shows the HUD unless the level hides it.
    void TurnGUI(bool turnOn);
    /// Shows the continue offer after 1 game second (true) or hides it at once (false).
    void OpenSaveMe(bool open) override;
    /// Level complete: the panel appears 2.2 game seconds later.
    void Gamefinish() override;
    /// Game over: the panel appears 2 game seconds later.
    void GameOver() override;
    void ShowGUI(bool show) override;
    /// Completes the level at once.
    void ForceFinishLevel();

    /// The scene being loaded after leaving the level (or that failed to load), or null.
    const rt::SceneLoad* loading() const { return loading_.get(); }
    /// The loading text for a load progress (0..0.9 reads as 0..100 %).
    static std::string progressLabel(float loadProgress);
    /// Shows a load progress on an optional slider (0..0.9 fills it) and an optional text.
    static void showLoadProgress(float loadProgress, const rt::EntityRef& bar, const rt::EntityRef& label);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    rt::Routine introRoutine(float delay);
    rt::Routine openSaveMeRoutine();
    rt::Routine gameOverRoutine();
    rt::Routine gameFinishRoutine();
    rt::Routine loadRoutine(std::string scene);
    void leaveLevel(std::string scene);
    void showBanner(bool show) const;
    void setSwitchImages() const;
    void showController() const;
    static bool keyOrPadPressed(const rt::Input& in);

    std::shared_ptr<const rt::SceneLoad> loading_;
    bool paused_ = false;
    bool controllerWanted_ = true;  // TurnController's choice
    bool touchInUse_ = false;
    float timeScaleBeforeLeaving_ = 1;  // given back when the scene to go to cannot load
};
