/*
 * Turns raw load progress into a slider position and a text label.
 */
#include "menus/mainmenu/LoadingBar.h"

#include <algorithm>

#include "menus/MenuManager.h"
#include "menus/mainmenu/UiRefs.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Text.h"

namespace {
constexpr float loadDoneProgress = 0.9f;  // the scene loader's progress once the data is read
}

void LoadingBar::show(float loadProgress, const rt::EntityRef& slider, const rt::EntityRef& text) {
    // Progress 0.45 gives 0.5, half the bar. Anything above 0.9 would pass 1, so it is clamped.
    // The label gets the raw progress, not this scaled value.
    if (auto* bar = uiref::get<rt::Slider>(slider)) bar->value = std::clamp(loadProgress / loadDoneProgress, 0.0f, 1.0f);
    if (auto* label = uiref::get<rt::Text>(text)) label->text = MenuManager::progressLabel(loadProgress);
}
