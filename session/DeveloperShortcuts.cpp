/*
 * Runs level shortcuts while Left Control is held, acting on saved values, the scene manager and
 * the session. The letters are tested independently, so several pressed in one frame all take
 * effect.
 */
#include "session/DeveloperShortcuts.h"

#include <SDL.h>

#include "runtime/core/World.h"
#include "runtime/data/SceneManager.h"
#include "runtime/input/Input.h"
#include "runtime/store/PrefsStore.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"
#include "session/SoundManager.h"

namespace {
constexpr int livesShortcut = 999;
constexpr int coinsShortcut = 999999;
}  // namespace

bool DeveloperShortcuts::enabled = false;

void DeveloperShortcuts::update(GameManager& session) {
    if (!enabled) return;
    rt::World& world = session.world();
    const rt::Input* input = world.system<rt::Input>();
    // Control may be held for many frames, but the letters use getKeyDown, so a held letter does
    // not repeat its action.
    if (!input || !input->getKey(SDL_SCANCODE_LCTRL)) return;
    rt::SceneManager* scenes = world.system<rt::SceneManager>();
    if (input->getKeyDown(SDL_SCANCODE_R) && scenes) {
        // With Shift a fresh start: no progress, from the first scene.
        const bool wipe = input->getKey(SDL_SCANCODE_LSHIFT);
        if (wipe) rt::PrefsStore::instance().deleteAll();
        scenes->loadScene(wipe ? 0 : scenes->activeSceneIndex());
    }
    // Called without an argument SaveLives reads, with one it writes: 3 lives become 1002.
    if (input->getKeyDown(SDL_SCANCODE_L)) GlobalValue::SaveLives(GlobalValue::SaveLives() + livesShortcut);
    if (input->getKeyDown(SDL_SCANCODE_G)) GlobalValue::SavedCoins(GlobalValue::SavedCoins() + coinsShortcut);
    if (input->getKeyDown(SDL_SCANCODE_F)) session.FinishGame();
    if (input->getKeyDown(SDL_SCANCODE_U)) {
        GlobalValue::UnlockAll();
        // Index 1 is the second scene, hence the check for more than one.
        if (scenes && scenes->sceneCount() > 1) scenes->loadSceneAsync(scenes->nameAt(1));
        SoundManager::Click();
    }
}
