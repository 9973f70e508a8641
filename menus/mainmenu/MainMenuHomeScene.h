#pragma once
#include <memory>
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/render/Sprite.h"

namespace rt {
struct SceneLoad;
}

/// The main menu scene's panels (start menu, level map, loading screen, settings, shop), its sound and
/// music switches and the loading of the chosen scene.
class MainMenuHomeScene final : public rt::Behaviour {
public:
    /// The main menu; set when created, cleared when destroyed.
    static MainMenuHomeScene* Instance;

    rt::EntityRef StartMenu, WorldsChoose, LoadingScreen, Settings;
    rt::EntityRef LevelPages;              ///< the paged level grid, shown in place of the level map
    rt::EntityRef ExitPanel;               ///< asks before EXIT ends the game
    rt::EntityRef Shop;                    ///< the shop panel, reached from the start menu
    rt::EntityRef soundManager;            ///< entity of the scene's SoundManager; found when not set
    rt::EntityRef soundImage, musicImage;  ///< images of the two switches
    rt::Sprite soundImageOn, soundImageOff, musicImageOn, musicImageOff;
    rt::EntityRef slider;        ///< slider of the loading screen, optional
    rt::EntityRef progressText;  ///< text beside it, optional

    /// Switch buttons: flip the saved flag, its image and the volume.
    void TurnSound();
    void TurnMusic();
    /// Shows (true) or hides the question that EXIT asks before the game ends.
    void TurnExitPanel(bool open);
    void ExitGame();
    void Exit();
    /// Opens the social page configured on GameMode.
    void OpenFacebook();
    /// Settings replace the start menu (true) or give way to it (false).
    void OpenSettings(bool open);
    /// The shop replaces the start menu (true) or gives way to it (false).
    void OpenShop(bool open);
    void OpenWorldChoose();
    void OpenStartMenu();
    /// The paged level grid replaces the level map (true) or gives way to it (false).
    void OpenLevelPages(bool open);
    /// Shows the loading screen and loads the scene asynchronously, showing its progress each frame.
    void LoadScene(std::string name);

    /// The scene being loaded, or null.
    const rt::SceneLoad* loading() const { return loading_.get(); }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void findSoundManager();
    void setSwitchImages() const;
    static void openPanel(const rt::EntityRef& opened, const rt::EntityRef& replaced);
    static void closePanel(const rt::EntityRef& closed, const rt::EntityRef& back);
    rt::Routine loadRoutine(std::string name);

    std::shared_ptr<const rt::SceneLoad> loading_;
};
