/*
 * Turns a scrollbar's value into the horizontal position of a content rectangle. The starting x is
 * stored once, and each late update subtracts a share of the range from it, so offsets do not add
 * up over frames.
 */
#include "menus/mainmenu/ScrollContent.h"

#include <algorithm>

#include "menus/mainmenu/UiRefs.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Scrollbar.h"

void ScrollContent::start() {
    if (auto* rect = uiref::get<rt::RectTransform>(content)) originX_ = rect->anchoredPosition.x;
}

void ScrollContent::lateUpdate() {
    auto* bar = scrollbar ? uiref::get<rt::Scrollbar>(scrollbar) : entity().get<rt::Scrollbar>();
    auto* rect = uiref::get<rt::RectTransform>(content);
    if (!bar || !rect) return;
    rect->anchoredPosition.x = originX_ - std::clamp(bar->value, 0.0f, 1.0f) * range();
}

float ScrollContent::range() const {
    if (distance > 0) return distance;
    const rt::Entity* moved = content.get();
    const rt::Entity* frame = moved ? moved->parent() : nullptr;
    const auto* rect = moved ? moved->get<rt::RectTransform>() : nullptr;
    const auto* parentRect = frame ? frame->get<rt::RectTransform>() : nullptr;
    if (!rect || !parentRect) return 0;
    // Content 2000 wide in a parent 720 wide moves 1280 units; content narrower than its parent
    // gives 0 and stays put.
    return std::max(0.0f, rect->rect().size().x - parentRect->rect().size().x);
}
