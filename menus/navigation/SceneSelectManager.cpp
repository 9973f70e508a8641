#include "menus/navigation/SceneSelectManager.h"

#include <SDL_scancode.h>

#include "menus/ButtonColumn.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/SceneManager.h"
#include "runtime/input/Input.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/FocusPanel.h"
#include "runtime/ui/Text.h"
#include "session/DeveloperShortcuts.h"

namespace {
constexpr const char* kSceneButtonTag = "SceneButton";
constexpr SDL_Scancode kToggleKey = SDL_SCANCODE_S;
}  // namespace

// A shortcut past every lock: without --dev it is switched off before it can open.
void SceneSelectManager::awake() {
    if (!DeveloperShortcuts::enabled) setEnabled(false);
}

void SceneSelectManager::start() {
    makeButtons();
    InitializeSceneButtons();
    if (isMenuOpened) SetSelectedButton(selectedIndex);
}

void SceneSelectManager::makeButtons() {
    const auto* scenes = world().system<rt::SceneManager>();
    rt::Entity* parent = list.get();
    if (!scenes || !parent || !buttonTemplate) return;
    auto* column = parent->get<ButtonColumn>();
    for (int i = 0; i < scenes->sceneCount(); ++i) {
        const std::string& name = scenes->nameAt(i);
        if (!name.starts_with(namePrefix)) continue;
        rt::Entity* button = rt::instantiateOrLog(world(), *buttonTemplate, parent);
        if (!button) return;
        button->setName(name);
        if (auto* label = button->getInChildren<rt::Text>(true)) label->text = name;
        if (column) column->items.emplace_back(button);
    }
}

void SceneSelectManager::InitializeSceneButtons() {
    sceneButtons.clear();
    std::vector<rt::Button*> found;
    entity().getAllInChildren(found, true);  // the list is hidden until it opens
    for (rt::Button* b : found) {
        if (b->entity().tag() != kSceneButtonTag) continue;
        sceneButtons.emplace_back(&b->entity());
        b->addListener([this, e = rt::EntityRef(&b->entity())] {
            if (rt::Entity* pressed = e.get()) OnSceneButtonPressed(*pressed);
        });
    }
    if (sceneButtons.empty()) {
        rt::Log::warning("No scene buttons found in the scene.");
        return;
    }
    // The list's panel opens on its first level however it is shown.
    if (auto* focus = menu ? menu->get<rt::FocusPanel>() : nullptr) focus->firstSelected = sceneButtons.front();
}

void SceneSelectManager::update() {
    const auto* input = world().system<rt::Input>();
    if (input && input->getKeyDown(kToggleKey)) ToggleSceneSelectMenu();
}

void SceneSelectManager::ToggleSceneSelectMenu() {
    if (!DeveloperShortcuts::enabled) return;
    isMenuOpened = !isMenuOpened;
    if (rt::Entity* panel = menu.get()) panel->setActive(isMenuOpened);
    if (isMenuOpened) {
        SetSelectedButton(selectedIndex);
        return;
    }
    // Closed, the list starts again from its first button; the panel gave the selection back to
    // what was selected before it opened (a hidden list button would leave the menu without one).
    selectedIndex = 0;
}

bool SceneSelectManager::navigate(rt::Entity& selected, rt::Vec2 direction) {
    const int count = static_cast<int>(sceneButtons.size());
    if (!isMenuOpened || direction.y == 0 || count == 0 || selected.tag() != kSceneButtonTag) return false;
    selectedIndex = ((selectedIndex + (direction.y > 0 ? -1 : 1)) % count + count) % count;
    SetSelectedButton(selectedIndex);
    return true;
}

void SceneSelectManager::SetSelectedButton(int index) {
    rt::EventSystem* events = rt::EventSystem::current();
    if (!events) return;
    events->setSelected(nullptr);
    if (index >= 0 && index < static_cast<int>(sceneButtons.size())) events->setSelected(sceneButtons[static_cast<size_t>(index)].get());
}

void SceneSelectManager::OnSceneButtonPressed(rt::Entity& button) {
    auto* scenes = world().system<rt::SceneManager>();
    if (scenes) scenes->loadScene(button.name());  // an unknown name is logged there
}

void SceneSelectManager::ResetSelection() {
    selectedIndex = 0;
    SetSelectedButton(0);
}
