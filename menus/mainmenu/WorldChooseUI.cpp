#include "menus/mainmenu/WorldChooseUI.h"

#include <algorithm>
#include <string>

#include "menus/mainmenu/MainMenuHomeScene.h"
#include "menus/mainmenu/MainMenu_Level.h"
#include "menus/mainmenu/UiRefs.h"
#include "runtime/core/Application.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Scrollbar.h"
#include "session/GlobalValue.h"

void WorldChooseUI::onEnable() {
    levels_.clear();
    world().findObjectsOfType(levels_);
    // The number of the last level, which is the count of levels while none is missing: a level
    // whose scene has not landed yet must not make the one after it the last.
    GlobalValue::totalLevel = 0;
    for (const MainMenu_Level* level : levels_)
        if (level->hasScene()) GlobalValue::totalLevel = std::max(GlobalValue::totalLevel, level->levelNumber);
    rt::Log::info("TOTAL LEVELS = " + std::to_string(GlobalValue::totalLevel));
    // Scrolled elsewhere when last shown, the map would show one level while enter starts another.
    if (auto* bar = uiref::get<rt::Scrollbar>(scrollbar)) bar->SetValue(0);
    startRoutine(scrollToHighestLevel());
}

rt::Entity* WorldChooseUI::firstSelection() { return MainMenu_Level::highestOpenIn(entity()); }

void WorldChooseUI::Back_performed() {
    if (MainMenuHomeScene::Instance) MainMenuHomeScene::Instance->OpenStartMenu();
}

// Two frames first: every level button has started, so the highest one is known, and the layout
// has caught up with the scroll reset when the map was shown.
rt::Routine WorldChooseUI::scrollToHighestLevel() {
    co_await rt::nextFrame();
    co_await rt::nextFrame();
    if (!GlobalValue::currentHighestLevelObj) co_return;
    auto* bar = uiref::get<rt::Scrollbar>(scrollbar);
    if (!bar) {
        rt::Log::error("WorldChooseUI: Scrollbar is not assigned.");
        co_return;
    }
    const rt::Camera* camera = rt::Camera::main(world());
    if (!camera) {
        rt::Log::error("WorldChooseUI: MainCamera not found (Camera.main is null).");
        co_return;
    }
    const float middleX = camera->screenToWorldPoint({static_cast<float>(rt::Application::screenWidth()) / 2, 0, 0}).x;
    // A full scroll takes one second; the map stops once it cannot scroll further.
    while (rt::Entity* button = GlobalValue::currentHighestLevelObj.get()) {
        if (worldX(*button, *camera) <= middleX || bar->value >= 1) co_return;
        bar->SetValue(std::clamp(bar->value + time().deltaTime, 0.0f, 1.0f));
        co_await rt::nextFrame();
    }
}

// A UI button is where the last layout put its pivot on the screen.
float WorldChooseUI::worldX(const rt::Entity& button, const rt::Camera& camera) {
    const auto* rect = button.get<rt::RectTransform>();
    if (!rect) return button.position().x;
    const float pixelX = rect->screenTopLeft().x + rect->screenSize().x * rect->pivot.x;
    return camera.screenToWorldPoint({pixelX, 0, 0}).x;
}
