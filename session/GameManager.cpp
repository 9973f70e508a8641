/*
 * Runs a level from menu to finish through State, which decides whether a report of death or
 * completion still counts. At awake it finds the character, swapping in the picked one, and at
 * start it finds the menus or, lacking them, starts play itself. Death leads to the Waiting state
 * with a continue offer, or to Dead; a continue returns to Playing. Character and menus are held
 * as entity references and looked up again at each use, so the code copes with either being gone.
 */
#include "session/GameManager.h"

#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/render/Camera.h"
#include "session/CharacterHolder.h"
#include "session/DefaultValue.h"
#include "session/DeveloperShortcuts.h"
#include "session/GlobalValue.h"
#include "session/ISessionCamera.h"
#include "session/ISessionCharacter.h"
#include "session/ISessionFloatingText.h"
#include "session/ISessionInput.h"
#include "session/ISessionKeyUI.h"
#include "session/ISessionMenus.h"
#include "session/ListenerBroadcast.h"
#include "session/SoundManager.h"

namespace {

constexpr int sessionFrameRate = 60;
constexpr float respawnSeconds = 1.5f;  // game seconds from a continue to play
constexpr float startPanelSeconds = 2.0f;  // how long the menus' start panel shows before play
constexpr float gameOverVolume = 0.5f;
constexpr float gameFinishVolume = 0.3f;

// Casts across from the interface to the Behaviour that implements it; a null character gives
// null, so a failed search can be passed straight in.
rt::Entity* entityOf(ISessionCharacter* character) {
    auto* behaviour = dynamic_cast<rt::Behaviour*>(character);
    return behaviour ? &behaviour->entity() : nullptr;
}

}  // namespace

GameManager* GameManager::Instance = nullptr;

void GameManager::awake() {
    world().time().targetFrameRate = sessionFrameRate;
    Instance = this;
    State = GameState::Menu;
    findCharacter();
}

void GameManager::start() {
    // Scene entities made after this one were not there at creation.
    if (!player_) findCharacter();
    // Casting to a reference throws if the menus object is not a Behaviour, where a pointer cast
    // would give null.
    if (auto* menus = world().findObjectOfType<ISessionMenus>()) menus_ = &dynamic_cast<rt::Behaviour&>(*menus).entity();
    else startRoutine(playWithoutMenus());
    // Until a checkpoint is saved, a continue puts the character back where findCharacter left it.
    if (rt::Entity* character = player_.get()) currentCheckpoint = character->position().xy();
    if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->beginSoundInMainMenu);
}

void GameManager::update() { DeveloperShortcuts::update(*this); }

// Without menus nothing else starts play: wait as long as their start panel would.
rt::Routine GameManager::playWithoutMenus() {
    co_await rt::seconds(startPanelSeconds);
    // State is checked again because something else may have started or ended the level during the
    // wait.
    if (State == GameState::Menu) StartGame();
}

void GameManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The picked character replaces the scene's own; then the start point places it.
void GameManager::findCharacter() {
    rt::Entity* character = entityOf(world().findObjectOfType<ISessionCharacter>());
    player_ = character;
    const CharacterHolder* holder = CharacterHolder::Instance;
    if (character && holder && holder->CharacterPicked) {
        // The scene's character is destroyed once its replacement exists, so a failed
        // instantiation leaves the original in play.
        if (rt::Entity* picked = rt::instantiateOrLog(world(), *holder->CharacterPicked, nullptr, character->position())) {
            picked->setEulerAngles(character->eulerAngles());
            world().destroy(*character);
            // The character may sit on a child of the template. Player() looks on the referenced
            // entity itself, so player_ must point to that child and not to the template's root.
            character = entityOf(picked->getInChildren<ISessionCharacter>());
            player_ = character;
        }
    }
    const rt::Entity* startPoint = world().findByTag("StartPoint");
    if (character && startPoint) character->setPosition(startPoint->position().xy());
}

ISessionCharacter* GameManager::Player() const {
    rt::Entity* character = player_.get();
    return character ? character->get<ISessionCharacter>() : nullptr;
}

ISessionMenus* GameManager::menuManager() const {
    rt::Entity* menus = menus_.get();
    return menus ? menus->get<ISessionMenus>() : nullptr;
}

SoundManager* GameManager::soundManager() const { return SoundManager::Instance; }

void GameManager::StartGame() {
    State = GameState::Playing;
    broadcastListeners(world(), &IListener::IPlay);
    SoundManager::PlayGameMusic();
}

// Reports may repeat. The first counts an attempt; in Waiting, a further unforced report changes
// nothing while the coins still suffice, whereas a forced one goes on to game over without
// counting a second attempt. In Dead, a report only stops the shooting.
void GameManager::GameOver(bool forceGameOver) {
    // A completed level stays completed: a fall after the flag is no death.
    if (State == GameState::Finish) return;
    ISessionInput* input = world().findObjectOfType<ISessionInput>();
    if (input) input->setShooting(false);
    const bool repeatReport = State == GameState::Dead || State == GameState::Waiting;
    if (!repeatReport) GlobalValue::Attempt(GlobalValue::Attempt() + 1);
    if (State == GameState::Dead) return;

    if (!forceGameOver && canBeSave()) {
        if (repeatReport) return;
        // Set before Kill, so a death report made from inside it is treated as a repeat.
        State = GameState::Waiting;
        if (ISessionCharacter* character = Player()) character->Kill();
        if (input) input->StopMove();
        ISessionMenus* menus = menuManager();
        if (menus) menus->ShowGUI(false);
        if (SoundManager::Instance) SoundManager::Instance->PauseMusic(true);
        if (menus) menus->OpenSaveMe(true);
        return;
    }

    // Listeners run while State still holds its earlier value; Dead is set after they return.
    broadcastListeners(world(), &IListener::IGameOver);
    if (input) input->StopMove();
    State = GameState::Dead;
    if (ISessionMenus* menus = menuManager()) menus->GameOver();
    if (SoundManager* sound = SoundManager::Instance) {
        SoundManager::PlaySfx(sound->soundGameover, gameOverVolume);
        sound->PauseMusic(true);
    }
    GlobalValue::ResetLives();
}

void GameManager::Continue() { startRoutine(continueRoutine()); }

rt::Routine GameManager::continueRoutine() {
    broadcastListeners(world(), &IListener::IOnRespawn);
    if (ISessionMenus* menus = menuManager()) menus->OpenSaveMe(false);
    if (ISessionCharacter* character = Player()) character->RespawnAt(currentCheckpoint);
    // State does not change during this wait, so sessionPlaying() stays false until the respawn
    // time is over.
    co_await rt::seconds(respawnSeconds);
    State = GameState::Playing;
    showGUI();
    if (SoundManager::Instance) SoundManager::Instance->PauseMusic(false);
}

void GameManager::showGUI() {
    if (hideGUI) return;
    if (ISessionMenus* menus = menuManager()) menus->ShowGUI(true);
}

void GameManager::GameFinish(int delay) {
    if (State == GameState::Finish) return;
    // Set before the broadcast, so a listener that reports completion again returns at the check
    // above.
    State = GameState::Finish;
    broadcastListeners(world(), &IListener::ISuccess);
    // The method is named by a string, so renaming FinishGame means changing it here too.
    invoke("FinishGame", static_cast<float>(delay));
}

void GameManager::FinishGame() {
    if (ISessionCharacter* character = Player()) character->GameFinish();
    if (ISessionMenus* menus = menuManager()) menus->Gamefinish();
    if (SoundManager* sound = SoundManager::Instance) {
        sound->PauseMusic(true);
        SoundManager::PlaySfx(sound->soundGamefinish, gameFinishVolume);
    }
}

void GameManager::UnlockLevel() {
    // Replaying an older level unlocks nothing: with a highest level of 4, finishing 4 raises it
    // to 5, while finishing 2 leaves it at 4.
    if (GlobalValue::levelPlaying != GlobalValue::LevelHighest()) return;
    GlobalValue::LevelHighest(GlobalValue::LevelHighest() + 1);
    rt::Log::warning("Unlock new level");
}

void GameManager::ResetLevel() {
    if (ISessionMenus* menus = menuManager()) menus->RestartGame();
}

// Compares and takes no coins: at a cost of 100, exactly 100 coins are enough and 99 are not.
bool GameManager::canBeSave() const { return GlobalValue::SavedCoins() >= continueCoinCost; }

void GameManager::AddBullet(int amount) {
    if (DefaultValue::Instance && DefaultValue::Instance->defaultBulletMax) {
        rt::Log::warning("NO LIMIT BULLET");
        return;
    }
    GlobalValue::Bullets(GlobalValue::Bullets() + amount);
}

void GameManager::PauseCamera(bool pause) {
    ISessionCamera* camera = world().findObjectOfType<ISessionCamera>();
    if (!camera) return;
    camera->setPauseCamera(pause);
    // Releasing the camera also moves it to the player, who may have gone elsewhere during the
    // pause.
    if (!pause) camera->MoveCameraToPlayerPos();
}

void GameManager::ShowFloatingText(const std::string& text, rt::Vec2 position, rt::Color color) {
    if (!FloatingText) return;
    rt::Entity* floating = rt::instantiateOrLog(world(), *FloatingText);
    if (!floating) return;
    // Parented before being positioned, so the screen point set next is not altered by the change
    // of parent.
    if (rt::Entity* menus = menus_.get()) floating->setParent(menus, false);
    if (const rt::Camera* camera = rt::Camera::main(world())) floating->setPosition(camera->worldToScreenPoint(rt::Vec3(position)));
    if (auto* label = floating->getInChildren<ISessionFloatingText>()) label->SetText(text, color);
}

void GameManager::isHasKey(bool value) {
    // The indicator is told before hasKey changes, and without one in the scene the flag is still
    // stored.
    if (ISessionKeyUI* keyUI = world().findObjectOfType<ISessionKeyUI>()) value ? keyUI->Get() : keyUI->Used();
    hasKey = value;
}
