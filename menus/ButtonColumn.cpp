/*
 * Lays the column out afresh each frame from the items active at that moment, so no caller has to
 * report a hidden button.
 */
#include "menus/ButtonColumn.h"

#include "runtime/core/Entity.h"
#include "runtime/ui/RectTransform.h"

void ButtonColumn::lateUpdate() {
    int shown = 0;
    for (const rt::EntityRef& item : items) {
        rt::Entity* e = item.get();
        auto* rect = e && e->activeSelf() ? e->get<rt::RectTransform>() : nullptr;
        if (!rect) continue;
        // With top 0 and step 76, the third shown item lands at -152.
        rect->anchoredPosition.y = top - step * static_cast<float>(shown);
        ++shown;
    }
    if (auto* panel = entity().get<rt::RectTransform>()) panel->sizeDelta.y = padding + step * static_cast<float>(shown);
}
