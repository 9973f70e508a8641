/*
 * Turns a press into a dart throw and a delayed message. OnClick throws through DartButtonManager
 * and, if that succeeds, queues the button in the static ActionButton list; once the dart is put
 * away, the manager calls CallFunction on the front button until the list is empty.
 */
#include "player/darts/DartButtonUI.h"

#include <algorithm>

#include "player/darts/DartButtonManager.h"
#include "runtime/core/Application.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/input/Input.h"
#include "runtime/ui/EventSystem.h"

// The list holds raw pointers, so a button destroyed while waiting must take itself out.
void DartButtonUI::onDestroy() { leaveWaitingList(); }

void DartButtonUI::OnClick() {
    DartButtonManager* manager = DartButtonManager::Instance;
    const rt::EventSystem* events = rt::EventSystem::current();
    const rt::UiNode* node = events ? events->layout().find(entity()) : nullptr;
    if (!manager || !node) return;
    // The dart lands on the button itself, whether it was touched or pressed by a key.
    const rt::Vec2 pixel = node->topLeft + node->size * 0.5f;
    const rt::Vec2 ui{pixel.x * rt::Input::kUiSize.x / static_cast<float>(rt::Application::screenWidth()),
                      pixel.y * rt::Input::kUiSize.y / static_cast<float>(rt::Application::screenHeight())};
    if (!manager->SpawnDartFX(ui)) return;
    DartButtonManager::ActionButton.push_back(this);
}

void DartButtonUI::CallFunction() {
    // The manager loops while the list has entries, so a button left at its front would be called
    // without end.
    leaveWaitingList();
    rt::Entity* e = target ? target.get() : (targetTag.empty() ? nullptr : world().findByTag(targetTag));
    if (e) e->sendMessage(message, setValue);
}

void DartButtonUI::leaveWaitingList() {
    auto& waiting = DartButtonManager::ActionButton;
    waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
}
