#include "runtime/ui/EventTrigger.h"

#include "runtime/core/Entity.h"

namespace rt {

namespace {
constexpr const char* kKind = "EventTrigger";
}

void EventTrigger::onPointerDown(const UiPointerEvent&) {
    ++held_;
    UiAction::runAll(pointerDown, kKind, entity());
}

void EventTrigger::onPointerUp(const UiPointerEvent&) {
    if (held_ == 0) return;  // pressed before it was last hidden: released then already
    --held_;
    UiAction::runAll(pointerUp, kKind, entity());
}

void EventTrigger::onPointerEnter(const UiPointerEvent&) { UiAction::runAll(pointerEnter, kKind, entity()); }

void EventTrigger::onPointerExit(const UiPointerEvent&) { UiAction::runAll(pointerExit, kKind, entity()); }

void EventTrigger::onDisable() {
    // Going with its scene, the targets may be gone already: nothing to release then.
    if (entity().destroyed()) held_ = 0;
    for (; held_ > 0; --held_) UiAction::runAll(pointerUp, kKind, entity());
}

}  // namespace rt
