/*
 * Fills a progress display over a set time, whatever is or is not loading, then runs the
 * onComplete actions. A routine adds up frame times and passes each fraction to SetProgress.
 */
#include "menus/mainmenu/TimedLoadingScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "menus/mainmenu/UiRefs.h"
#include "runtime/core/Time.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Text.h"

namespace {
constexpr float shortestSeconds = 0.0001f;  // a zero duration still fills through the Routine
}

void TimedLoadingScreen::onEnable() {
    if (autoStart) StartLoading(durationSeconds);
    else SetProgress(0);
}

void TimedLoadingScreen::StartLoading(float seconds) {
    durationSeconds = std::max(seconds, shortestSeconds);
    // Without this, a fill already running would go on writing to the same display as the new one.
    StopLoading();
    routine_ = startRoutine(fill());
}

void TimedLoadingScreen::StopLoading() {
    if (routine_) stopRoutine(routine_);
    routine_ = {};
}

rt::Routine TimedLoadingScreen::fill() {
    SetProgress(0);
    float elapsed = 0;
    while (elapsed < durationSeconds) {
        co_await rt::nextFrame();
        elapsed += useUnscaledTime ? time().unscaledDeltaTime : time().deltaTime;
        // The last frame usually overshoots: 3.1 of 3 seconds is held at 1.
        SetProgress(std::clamp(elapsed / durationSeconds, 0.0f, 1.0f));
    }
    SetProgress(1);
    // Cleared before the actions run, since one of them may call StartLoading: that call must not
    // stop this routine while it executes, and its new handle must not be wiped afterwards.
    routine_ = {};
    rt::UiAction::runAll(onComplete, "TimedLoadingScreen", entity());
}

void TimedLoadingScreen::SetProgress(float p01) {
    if (auto* slider = uiref::get<rt::Slider>(progressSlider)) {
        slider->minValue = 0;
        slider->maxValue = 1;
        slider->SetValue(p01);
    }
    if (auto* image = uiref::get<rt::Image>(fillImage)) image->fillAmount = p01;
    // The default rounding mode sends halves to the even neighbour: 12.5 shows 12, 37.5 shows 38.
    if (auto* text = uiref::get<rt::Text>(percentText))
        text->text = std::to_string(static_cast<int>(std::nearbyint(p01 * 100))) + "%";
}
