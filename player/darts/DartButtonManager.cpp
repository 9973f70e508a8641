#include "player/darts/DartButtonManager.h"

#include "player/darts/DartButtonUI.h"
#include "runtime/core/Entity.h"
#include "runtime/data/Instantiate.h"
#include "runtime/ui/RectTransform.h"

namespace {
constexpr size_t kButtonsWaiting = 8;  // room for every skill button of a HUD
}

DartButtonManager* DartButtonManager::Instance = nullptr;
std::vector<DartButtonUI*> DartButtonManager::ActionButton;

void DartButtonManager::start() {
    Instance = this;
    ActionButton.clear();
    ActionButton.reserve(kButtonsWaiting);
    if (!dartUiFx) return;
    if (rt::Entity* dart = rt::instantiateOrLog(world(), *dartUiFx, &entity())) {
        dart->setActive(false);
        dart_ = dart;
    }
}

// A scene left while a dart flies drops what was waiting for it.
void DartButtonManager::onDestroy() {
    if (Instance != this) return;
    Instance = nullptr;
    ActionButton.clear();
}

bool DartButtonManager::SpawnDartFX(rt::Vec2 uiPoint) {
    rt::Entity* dart = dart_.get();
    if (isWorking || !dart) return false;
    isWorking = true;
    if (auto* rect = dart->get<rt::RectTransform>()) rect->anchoredPosition = {uiPoint.x, -uiPoint.y};
    dart->setActive(true);
    return true;
}

void DartButtonManager::CallButtonAction() {
    isWorking = false;
    // Each action takes itself off the list before it runs.
    while (!ActionButton.empty()) ActionButton.front()->CallFunction();
}
