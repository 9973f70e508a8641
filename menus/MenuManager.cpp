/*
 * Switches a level's panels on and off in answer to the session and the player's buttons, using
 * routines for whatever has to wait. start() shows the intro, whose routine ends by turning on the
 * HUD and starting the session. Death, game over and finish each start a routine that waits in
 * game seconds, so those waits need a running time scale. The buttons that leave the level go
 * through leaveLevel(), which restores time and hands the scene name to loadRoutine(). Separately,
 * update() tracks whether touch or keys were used last and shows the on-screen controls to match.
 */
#include "menus/MenuManager.h"

#include <SDL.h>

#include <algorithm>

#include "menus/AdsService.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/SceneManager.h"
#include "runtime/input/Input.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Text.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"
#include "session/ISessionInput.h"
#include "session/SoundManager.h"

namespace {

constexpr float introSeconds = 2.0f;         // game seconds the start panel shows
constexpr float introOutroSeconds = 0.5f;    // its closing animation, before play
constexpr float saveMeDelaySeconds = 1.0f;   // from death to the continue offer
constexpr float panelDelaySeconds = 2.0f;    // from game over or finish to their panel
constexpr float interstitialGapSeconds = 0.2f;
constexpr float loadDoneProgress = 0.9f;     // the scene loader's progress once the data is read
constexpr const char* mainMenuScene = "MainMenu";
constexpr int mousePointer = 0;  // pointer events of every other id are touches

// A reference that yields no entity is skipped, so a scene may leave panels out.
void setActive(const rt::EntityRef& ref, bool active) {
    if (rt::Entity* e = ref.get()) e->setActive(active);
}

bool guiHiddenByLevel() { return GameManager::Instance && GameManager::Instance->hideGUI; }

void setSprite(const rt::EntityRef& ref, const rt::Sprite& sprite) {
    rt::Entity* e = ref.get();
    if (auto* image = e ? e->get<rt::Image>() : nullptr) image->sprite = sprite;
}

}  // namespace

MenuManager* MenuManager::Instance = nullptr;

void MenuManager::awake() { Instance = this; }

// Only the current holder clears the pointer: if a newer manager has already taken it, destroying
// the old one must not wipe it.
void MenuManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MenuManager::start() {
    touchInUse_ = SDL_GetNumTouchDevices() > 0;
    // Read before showController() overwrites the entity's active state, because that state is the
    // scene's own choice of whether controls are wanted.
    controllerWanted_ = Controller && Controller->activeSelf();
    showController();
    if (AdsService* ads = AdsService::find(world())) {
        ads->ShowBanner(false);
        ads->HideRectangleBanner();
    }
    setActive(Startmenu, true);
    for (const rt::EntityRef* panel : {&GUI, &Gameover, &GameFinish, &GamePause, &SaveMe, &Loading}) setActive(*panel, false);
    startRoutine(introRoutine(introSeconds));
    setSwitchImages();
    // Only switches that are off are applied here; one that is on leaves its volume as it stands.
    if (!GlobalValue::isSound) SoundManager::SoundVolume(0);
    if (!GlobalValue::isMusic) SoundManager::MusicVolume(0);
}

// The delay includes the closing animation: with 2.0 the panel stands for 1.5 seconds, gets its
// trigger, and goes 0.5 seconds later. A delay below 0.5 would make the first wait negative.
rt::Routine MenuManager::introRoutine(float delay) {
    co_await rt::seconds(delay - introOutroSeconds);
    rt::Entity* intro = Startmenu.get();
    if (auto* animator = intro ? intro->get<rt::Animator>() : nullptr) animator->setTrigger("play");
    co_await rt::seconds(introOutroSeconds);
    setActive(Startmenu, false);
    TurnGUI(true);
    if (GameManager::Instance) GameManager::Instance->StartGame();
}

void MenuManager::setSwitchImages() const {
    setSprite(soundImage, GlobalValue::isSound ? soundImageOn : soundImageOff);
    setSprite(musicImage, GlobalValue::isMusic ? musicImageOn : musicImageOff);
}

void MenuManager::TurnSound() {
    SoundManager::ToggleSound();
    setSwitchImages();
}

void MenuManager::TurnMusic() {
    SoundManager::ToggleMusic();
    setSwitchImages();
}

// Only play can be paused: the continue offer and the end panels keep their own time.
void MenuManager::Pause() {
    const bool playing = GameManager::sessionPlaying();
    // The paused flag is tested as well, so a resume is accepted whatever the session reports
    // while paused.
    if (!paused_ && !playing) return;
    SoundManager::Click();
    paused_ = !paused_;
    showBanner(paused_);
    setActive(GamePause, paused_);
    // Resuming goes through TurnGUI() so that a level that hides its HUD keeps it hidden.
    if (paused_) setActive(GUI, false);
    else TurnGUI(true);
    world().time().timeScale = paused_ ? 0.0f : 1.0f;
    if (SoundManager::Instance) SoundManager::Instance->PauseMusic(paused_);
    if (auto* input = world().findObjectOfType<ISessionInput>()) input->StopMove();
}

void MenuManager::NextLevel() {
    // A level opened directly is a test level: nothing follows it.
    if (GlobalValue::levelPlaying < 0) {
        HomeScene();
        return;
    }
    // Unlocking comes before the increment, while levelPlaying still names the level just
    // completed.
    if (GameManager::Instance) GameManager::Instance->UnlockLevel();
    GlobalValue::levelPlaying += 1;
    const int next = GlobalValue::levelPlaying;
    // A scene named by the session wins over the numbering. Otherwise, with totalLevel 5,
    // finishing level 4 loads "Level 5" and finishing level 5 gives 6, which is past the end and
    // loads the main menu.
    if (GameManager::Instance && !GameManager::Instance->nextSceneName.empty()) leaveLevel(GameManager::Instance->nextSceneName);
    else leaveLevel(next > GlobalValue::totalLevel ? mainMenuScene : "Level " + std::to_string(next));
}

void MenuManager::RestartGame() {
    const auto* scenes = world().system<rt::SceneManager>();
    leaveLevel(scenes ? scenes->activeSceneName() : std::string());
}

void MenuManager::HomeScene() { leaveLevel(mainMenuScene); }

// Every way out restores time first, so the next scene starts running.
void MenuManager::leaveLevel(std::string scene) {
    // Remembered for a failed load: leaving from the pause panel saves 0 here, and loadRoutine()
    // puts it back so the level stays paused behind that panel.
    timeScaleBeforeLeaving_ = world().time().timeScale;
    world().time().timeScale = 1;
    SoundManager::Click();
    setActive(Loading, true);
    startRoutine(loadRoutine(std::move(scene)));
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
rt::Routine MenuManager::loadRoutine(std::string scene) {
    auto* scenes = world().system<rt::SceneManager>();
    if (!scenes) co_return;
    // Held in a member so that loading() can still report the load, failed or not, after this
    // routine ends.
    loading_ = scenes->loadSceneAsync(scene);
    while (!loading_->isDone) {
        showLoadProgress(loading_->progress, slider, progressText);
        co_await rt::nextFrame();
    }
    // The scene manager has logged why; the panel the player came from works again.
    if (!loading_->error.empty()) {
        setActive(Loading, false);
        world().time().timeScale = timeScaleBeforeLeaving_;
    }
}

void MenuManager::showLoadProgress(float loadProgress, const rt::EntityRef& bar, const rt::EntityRef& label) {
    // Progress is rescaled so that 0.9 fills the bar: 0.45 gives 0.5, and anything above 0.9 is
    // clamped to 1.
    if (auto* s = bar ? bar->get<rt::Slider>() : nullptr) s->value = std::clamp(loadProgress / loadDoneProgress, 0.0f, 1.0f);
    if (auto* text = label ? label->get<rt::Text>() : nullptr) text->text = progressLabel(loadProgress);
}

std::string MenuManager::progressLabel(float loadProgress) {
    const float shown = std::clamp(loadProgress / loadDoneProgress, 0.0f, 1.0f);
    // The cast drops the fraction, so a progress of 0.6 reads "66%".
    return std::to_string(static_cast<int>(shown * 100)) + "%";
}

void MenuManager::TurnController(bool turnOn) {
    // The wish is stored even while touch is not in use, so the controls appear once a touch
    // arrives.
    controllerWanted_ = turnOn;
    showController();
}

void MenuManager::update() {
    const rt::Input* in = world().system<rt::Input>();
    if (!in) return;
    const bool wasInUse = touchInUse_;
    // Keys are checked before touches, so when both happen in one frame the touch wins and the
    // controls show.
    if (keyOrPadPressed(*in)) touchInUse_ = false;
    for (const rt::PointerEvent& e : in->pointerEvents())
        if (e.id != mousePointer && e.phase == rt::PointerPhase::Down) touchInUse_ = true;
    // The entity is touched only when the answer changes, not on each frame.
    if (touchInUse_ != wasInUse) showController();
}

// The on-screen controls are for fingers: a keyboard, a pad or a TV remote never needs them.
void MenuManager::showController() const { setActive(Controller, controllerWanted_ && touchInUse_); }

bool MenuManager::keyOrPadPressed(const rt::Input& in) {
    for (int key = 0; key < SDL_NUM_SCANCODES; ++key)
        if (in.getKeyDown(static_cast<SDL_Scancode>(key))) return true;
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
        if (in.getButtonDown(static_cast<SDL_GameControllerButton>(button))) return true;
    // Any nonzero reading of the left stick counts as pad use, even without a button press.
    return in.getPadAxis(SDL_CONTROLLER_AXIS_LEFTX) != 0 || in.getPadAxis(SDL_CONTROLLER_AXIS_LEFTY) != 0;
}

void MenuManager::TurnGUI(bool turnOn) { setActive(GUI, turnOn && !guiHiddenByLevel()); }

// Unlike TurnGUI(), this sets the HUD directly and ignores the level's wish to hide it.
void MenuManager::ShowGUI(bool show) { setActive(GUI, show); }

void MenuManager::OpenSaveMe(bool open) {
    if (open) startRoutine(openSaveMeRoutine());
    else setActive(SaveMe, false);
}

rt::Routine MenuManager::openSaveMeRoutine() {
    co_await rt::seconds(saveMeDelaySeconds);
    setActive(SaveMe, true);
}

void MenuManager::GameOver() { startRoutine(gameOverRoutine()); }

rt::Routine MenuManager::gameOverRoutine() {
    setActive(GUI, false);
    co_await rt::seconds(panelDelaySeconds);
    setActive(Gameover, true);
    showBanner(true);
}

void MenuManager::Gamefinish() { startRoutine(gameFinishRoutine()); }

rt::Routine MenuManager::gameFinishRoutine() {
    setActive(GUI, false);
    co_await rt::seconds(panelDelaySeconds);
    // The advert is requested 2.0 seconds after the finish, and the banner and panel follow 0.2
    // seconds later, so the request always precedes the panel.
    if (AdsService* ads = AdsService::find(world())) ads->ShowInterstitial(GameState::Finish);
    co_await rt::seconds(interstitialGapSeconds);
    showBanner(true);
    setActive(GameFinish, true);
    // The finish music is heard only when the music switch is on.
    SoundManager::MusicVolume(GlobalValue::isMusic ? 1.0f : 0.0f);
    if (SoundManager* sound = SoundManager::Instance) {
        sound->PauseMusic(false);
        SoundManager::PlayMusic(sound->musicFinishPanel, false);
    }
}

void MenuManager::ForceFinishLevel() {
    // Asks the session to finish instead of calling Gamefinish() directly, so the session's own
    // finish handling runs.
    if (GameManager::Instance) GameManager::Instance->GameFinish(0);
}

void MenuManager::showBanner(bool show) const {
    // The service is looked up at each call and not stored, so no pointer to it can outlive it
    // here.
    if (AdsService* ads = AdsService::find(world())) ads->ShowBanner(show);
}
