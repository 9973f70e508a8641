#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/ui/PointerHandler.h"
#include "runtime/ui/UiAction.h"

namespace rt {

/// Runs actions bound in data on a UI entity's pointer events, for controls that act while held
/// (press to start, release to stop) rather than on a click. Every pointer counts on its own, so a
/// finger on a stick and another on this trigger work together. Hidden or disabled while held, it
/// runs its release actions for the pointers still on it, so nothing stays pressed.
class EventTrigger : public Behaviour, public PointerHandler {
public:
    std::vector<UiAction> pointerDown;
    std::vector<UiAction> pointerUp;
    std::vector<UiAction> pointerEnter;
    std::vector<UiAction> pointerExit;

    /// Pointers pressed on it now.
    int heldPointers() const { return held_; }

    void onPointerDown(const UiPointerEvent&) override;
    void onPointerUp(const UiPointerEvent&) override;
    void onPointerEnter(const UiPointerEvent&) override;
    void onPointerExit(const UiPointerEvent&) override;
    void onDisable() override;

private:
    int held_ = 0;
};

}  // namespace rt
