#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/ui/UiAction.h"

/// A progress bar that fills over a set time instead of following a real load, then runs the
/// actions bound in the layout.
class TimedLoadingScreen final : public rt::Behaviour {
public:
    rt::EntityRef progressSlider;  ///< optional
    rt::EntityRef fillImage;       ///< optional image whose fill follows the progress
    rt::EntityRef percentText;     ///< optional
    float durationSeconds = 3;
    bool autoStart = true;         ///< fill when enabled; else show 0 %
    bool useUnscaledTime = true;   ///< fill in real time, also while the game is paused
    std::vector<rt::UiAction> onComplete;  ///< run once the bar is full

    /// (Re)starts filling over `seconds` (at least 0.0001).
    void StartLoading(float seconds);
    /// Shows a progress `p01` in [0, 1] on the slider, the fill and the text ("38%", halves to even).
    void SetProgress(float p01);
    /// Stops filling where the bar is.
    void StopLoading();

    /// The fill Routine, or none when the bar is not filling.
    rt::RoutineId routine() const { return routine_; }

    void onEnable() override;

private:
    rt::Routine fill();

    rt::RoutineId routine_;
};
