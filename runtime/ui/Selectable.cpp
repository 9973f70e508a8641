/*
 * Keeps hover and press state from pointer events and turns it into the target graphic's tint in
 * lateUpdate.
 */
#include "runtime/ui/Selectable.h"

#include "runtime/core/Entity.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Graphic.h"

namespace rt {

bool Selectable::isSelected() const {
    const EventSystem* es = EventSystem::current();
    return es && es->selected() == &entity();
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->setSelected(&entity());
}

bool Selectable::onMove(Vec2) { return false; }

void Selectable::onDisable() {
    LayoutElement::onDisable();
    // Hover is a count, so a missed exit would leave the element highlighted when enabled again.
    hovered_ = 0;
    pressed_ = false;
    if (Graphic* g = graphic()) g->stateTint = Color::white();
}

Graphic* Selectable::graphic() const {
    Entity* e = targetGraphic ? targetGraphic.get() : &entity();
    return e->get<Graphic>();
}

void Selectable::lateUpdate() {
    Graphic* g = graphic();
    if (!g) return;
    // The first match wins: a pressed element shows pressedColor even while selected and hovered.
    if (!isInteractable()) g->stateTint = disabledColor;
    else if (pressed_) g->stateTint = pressedColor;
    else if (isSelected()) g->stateTint = selectedColor;
    else if (isHovered()) g->stateTint = highlightedColor;
    else g->stateTint = normalColor;
}

}  // namespace rt
