#pragma once
#include <functional>
#include <vector>

#include "runtime/ui/Selectable.h"
#include "runtime/ui/UiAction.h"

namespace rt {

/// A clickable element: a pointer click or a submit while selected runs the listeners added in
/// code, then the actions bound in data, when it is interactable.
class Button : public Selectable {
public:
    std::vector<UiAction> onClick;

    /// Adds a listener run on every click before the data's actions.
    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    /// Drops the listeners added in code (the data's actions stay).
    void removeAllListeners() { listeners_.clear(); }
    /// Clicks as the player would: nothing when not interactable.
    void Click();

    void onPointerClick(const UiPointerEvent&) override { Click(); }
    void onSubmit() override { Click(); }

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace rt
