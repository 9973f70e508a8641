/*
 * Keeps a list of buttons and an index into it, and moves the UI selection along that list.
 * start() fills the list if it is empty. navigate() first matches the index to the selected
 * entity, then has Navigate() look for the next usable button and highlight it.
 */
#include "menus/navigation/TVButtonNavigation.h"

#include "runtime/core/Entity.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/EventSystem.h"

void TVButtonNavigation::start() {
    if (buttons.empty()) {
        std::vector<rt::Button*> found;
        entity().getAllInChildren(found);
        for (rt::Button* b : found) buttons.emplace_back(&b->entity());
    }
    if (!buttons.empty()) HighlightButton(currentIndex);
}

bool TVButtonNavigation::navigate(rt::Entity& selected, rt::Vec2 direction) {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        if (buttons[static_cast<size_t>(i)].get() != &selected) continue;
        currentIndex = i;  // a pointer may have moved the selection meanwhile
        Navigate(direction.x < 0 || direction.y > 0 ? -1 : 1);
        return true;
    }
    // The selection is not in this ring, so the move is left unhandled.
    return false;
}

void TVButtonNavigation::Navigate(int direction) {
    const int count = static_cast<int>(buttons.size());
    if (count == 0) return;
    // A hidden or disabled button is passed by: the ring never rests where Return does nothing.
    int next = currentIndex;
    for (int step = 0; step < count; ++step) {
        // Adding count keeps the index from going negative: with 4 buttons, -1 from index 0 gives
        // -1, then 3.
        next = ((next + direction) % count + count) % count;
        if (usable(next)) break;
    }
    // If no button is usable, count single steps have led back to the starting index.
    currentIndex = next;
    HighlightButton(currentIndex);
}

void TVButtonNavigation::HighlightButton(int index) {
    rt::EventSystem* events = rt::EventSystem::current();
    if (!events || index < 0 || index >= static_cast<int>(buttons.size())) return;
    events->setSelected(buttons[static_cast<size_t>(index)].get());
}

bool TVButtonNavigation::usable(int index) const {
    rt::Entity* e = buttons[static_cast<size_t>(index)].get();
    const rt::Button* b = e && e->activeInHierarchy() ? e->get<rt::Button>() : nullptr;
    return b && b->enabled() && b->isInteractable();
}
