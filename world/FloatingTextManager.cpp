/*
 * Turns a request to show words into a pooled copy placed under the menu entity. The Instance
 * pointer gives callers access between awake and onDestroy.
 */
#include "world/FloatingTextManager.h"

#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "session/ISessionMenus.h"
#include "world/FloatingText.h"
#include "world/SpawnSystemHelper.h"

FloatingTextManager* FloatingTextManager::Instance = nullptr;

void FloatingTextManager::awake() { Instance = this; }

void FloatingTextManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void FloatingTextManager::ShowText(const FloatingTextParameter& para, rt::Vec2 ownerPosition) {
    if (!FloatingText) {
        rt::Log::error("Need place FloatingText to GameManage object");
        return;
    }
    // Fetched still inactive, so parent, words and position are in place before it is switched on.
    rt::Entity* copy = SpawnSystemHelper::instance ? SpawnSystemHelper::instance->GetNextObject(FloatingText, false) : nullptr;
    if (!copy) return;
    if (auto* menus = dynamic_cast<rt::Behaviour*>(world().findObjectOfType<ISessionMenus>())) copy->setParent(&menus->entity(), false);
    // The leading :: is needed because the member FloatingText hides the class of that name.
    if (auto* text = copy->getInChildren<::FloatingText>(true)) text->SetText(para.message, para.textColor, ownerPosition + para.localTextOffset);
    copy->setActive(true);
}
