/*
 * Compares the active scene's name with one fixed name and puts two canvases in opposite states.
 */
#include "menus/navigation/GameStateManager.h"

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/SceneManager.h"

namespace {
constexpr const char* kLevelSelectScene = "ZEM Level Select";

// Calls setActive only on a change, because update() comes through here every frame.
void show(const rt::EntityRef& ref, bool shown) {
    if (rt::Entity* e = ref.get(); e && e->activeSelf() != shown) e->setActive(shown);
}
}  // namespace

void GameStateManager::UpdateCanvasState() {
    const auto* scenes = world().system<rt::SceneManager>();
    // Without a scene manager the game's canvas is shown.
    SetCanvasState(!scenes || scenes->activeSceneName() != kLevelSelectScene);
}

void GameStateManager::SetCanvasState(bool isGameActive) {
    show(gameCanvas, isGameActive);
    show(levelSelectCanvas, !isGameActive);
}
