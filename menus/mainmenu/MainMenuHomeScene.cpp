/*
 * Runs the main menu: start hides the panels, settles the audio and shows the start menu, and
 * after that the panel buttons swap one panel for another through openPanel and closePanel. The
 * sound and music switches toggle state in SoundManager and then redraw from the GlobalValue
 * flags. LoadScene trades the level map for the loading screen and leaves the rest to a routine
 * that polls the asynchronous load once a frame. Other menu buttons reach this object through the
 * static Instance, which is set in awake and given up in onDestroy.
 */
#include "menus/mainmenu/MainMenuHomeScene.h"

#include "menus/AdsService.h"
#include "menus/mainmenu/LoadingBar.h"
#include "menus/mainmenu/UiRefs.h"
#include "runtime/core/Application.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/data/SceneManager.h"
#include "runtime/ui/Image.h"
#include "session/DefaultValue.h"
#include "session/GameMode.h"
#include "session/GlobalValue.h"
#include "session/SoundManager.h"

namespace {

void setSprite(const rt::EntityRef& ref, const rt::Sprite& sprite) {
    if (auto* image = uiref::get<rt::Image>(ref)) image->sprite = sprite;
}

void startMenuMusic() {
    if (SoundManager::Instance) SoundManager::PlayMusic(SoundManager::Instance->musicsMenu, true);
}

}  // namespace

MainMenuHomeScene* MainMenuHomeScene::Instance = nullptr;

void MainMenuHomeScene::awake() {
    Instance = this;
    findSoundManager();
}

void MainMenuHomeScene::onDestroy() {
    // Another main menu may have taken Instance in its own awake before this one is destroyed; the
    // check leaves that pointer in place.
    if (Instance == this) Instance = nullptr;
}

void MainMenuHomeScene::start() {
    if (AdsService* ads = AdsService::find(world())) ads->HideRectangleBanner();
    DefaultValue::WriteFirstRunDefaults();
    // Whatever state the scene was saved in, of these panels only StartMenu is up once start ends.
    for (const rt::EntityRef* panel : {&StartMenu, &WorldsChoose, &LoadingScreen, &Settings, &LevelPages, &ExitPanel, &Shop})
        uiref::setActive(*panel, false);
    startMenuMusic();
    // Cleared here rather than in awake because SavedDataNotice reads the flag in its own awake;
    // clearing it sooner could swallow the notice.
    if (GlobalValue::isFirstOpenMainMenu) {
        GlobalValue::isFirstOpenMainMenu = false;
        SoundManager::ResetMusic();
    }
    startMenuMusic();
    uiref::setActive(StartMenu, true);
    // A second try, for a SoundManager that awake could not find yet.
    findSoundManager();
    setSwitchImages();
    // Only the off state needs a step here: a flag that is on leaves the volume as it is.
    if (!GlobalValue::isSound) SoundManager::SoundVolume(0);
    if (!GlobalValue::isMusic) SoundManager::MusicVolume(0);
    SoundManager::PlayGameMusic();
}

void MainMenuHomeScene::findSoundManager() {
    // A reference set in the scene wins; the search runs only while there is none.
    if (soundManager) return;
    if (auto* sounds = world().findObjectOfType<SoundManager>()) soundManager = &sounds->entity();
}

void MainMenuHomeScene::setSwitchImages() const {
    setSprite(soundImage, GlobalValue::isSound ? soundImageOn : soundImageOff);
    setSprite(musicImage, GlobalValue::isMusic ? musicImageOn : musicImageOff);
}

void MainMenuHomeScene::TurnSound() {
    // The toggle comes first because setSwitchImages reads the flag; in the other order the button
    // would show the old state.
    SoundManager::ToggleSound();
    setSwitchImages();
}

void MainMenuHomeScene::TurnMusic() {
    SoundManager::ToggleMusic();
    setSwitchImages();
}

// One stray press must not end the game: EXIT asks first.
void MainMenuHomeScene::TurnExitPanel(bool open) {
    SoundManager::Click();
    uiref::setActive(ExitPanel, open);
}

void MainMenuHomeScene::ExitGame() { rt::Application::quit(); }

void MainMenuHomeScene::Exit() { rt::Application::quit(); }

void MainMenuHomeScene::OpenFacebook() {
    if (GameMode::Instance) GameMode::Instance->OpenFacebook();
    SoundManager::Click();
}

void MainMenuHomeScene::OpenSettings(bool open) {
    SoundManager::Click();
    if (open) openPanel(Settings, StartMenu);
    else closePanel(Settings, StartMenu);
}

void MainMenuHomeScene::OpenShop(bool open) {
    SoundManager::Click();
    if (open) openPanel(Shop, StartMenu);
    else closePanel(Shop, StartMenu);
}

void MainMenuHomeScene::OpenWorldChoose() {
    openPanel(WorldsChoose, StartMenu);
    SoundManager::Click();
}

void MainMenuHomeScene::OpenStartMenu() {
    closePanel(WorldsChoose, StartMenu);
    SoundManager::Click();
}

// The map counts its level buttons when it is shown, so the grid's are hidden first.
void MainMenuHomeScene::OpenLevelPages(bool open) {
    SoundManager::Click();
    if (open) openPanel(LevelPages, WorldsChoose);
    else closePanel(LevelPages, WorldsChoose);
}

// Shown before the panel it replaces goes, a panel learns which button opened it...
void MainMenuHomeScene::openPanel(const rt::EntityRef& opened, const rt::EntityRef& replaced) {
    uiref::setActive(opened, true);
    uiref::setActive(replaced, false);
}

// ...and hidden before that panel comes back, it hands the selection back to that button.
void MainMenuHomeScene::closePanel(const rt::EntityRef& closed, const rt::EntityRef& back) {
    uiref::setActive(closed, false);
    uiref::setActive(back, true);
}

void MainMenuHomeScene::LoadScene(std::string name) {
    uiref::setActive(WorldsChoose, false);
    uiref::setActive(LoadingScreen, true);
    startRoutine(loadRoutine(std::move(name)));
}

// Takes the name by value: the coroutine frame then owns it, whereas a reference could dangle once
// LoadScene has returned.
rt::Routine MainMenuHomeScene::loadRoutine(std::string name) {
    auto* scenes = world().system<rt::SceneManager>();
    if (!scenes) {
        rt::Log::error("MainMenuHomeScene: no scene manager to load \"" + name + "\"");
        co_return;
    }
    // Held in a member so the load record outlives this statement and loading() can hand it out.
    loading_ = scenes->loadSceneAsync(name);
    // Progress is drawn before each wait, so the bar has a value in the frame the load begins.
    while (!loading_->isDone) {
        LoadingBar::show(loading_->progress, slider, progressText);
        co_await rt::nextFrame();
    }
}
