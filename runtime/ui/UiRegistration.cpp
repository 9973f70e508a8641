/*
 * Fills the global TypeRegistry with the UI behaviours, pairing strings with C++ types and with
 * pointers to their fields and operations. An add call opens an entry and the calls chained to it
 * extend that entry. Selectable is added ahead of Button, Slider and Scrollbar, which name it as
 * their base through inherits.
 */
#include "runtime/ui/UiRegistration.h"

#include "runtime/core/TypeRegistry.h"
#include "runtime/input/KeyCodec.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/EventTrigger.h"
#include "runtime/ui/FocusPanel.h"
#include "runtime/ui/AnimatedImage.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Scrollbar.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Text.h"

namespace rt {

// The registered names are plain strings, separate from the C++ identifiers: renaming a member
// leaves its registered name as it was until the string is edited too, and a new field stays
// unregistered until it gets a line here.
void registerUiBehaviours() {
    auto& r = TypeRegistry::global();
    // UiLayout::Root copies these same three values to tell whether a canvas still matches its
    // last layout.
    r.add<Canvas>("Canvas")
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("sortingOrder", &Canvas::sortingOrder);
    // UiLayout::Source records these five values per node, so changing one makes the current
    // layout stale.
    r.add<RectTransform>("RectTransform")
        .field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
    // Nested groups multiply their alpha: a 0.5 group inside another 0.5 group gives its nodes
    // 0.25. UiRenderer skips a node whose product is 0.
    r.add<CanvasGroup>("CanvasGroup")
        .field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    r.add<AnimatedImage>("AnimatedImage");
    // Neither Image nor Text names a base here, so color and raycastTarget are listed in both
    // entries.
    r.add<Image>("Image")
        .field("color", &Image::color)
        .field("raycastTarget", &Image::raycastTarget)
        .field("sprite", &Image::sprite)
        .field("fillMethod", &Image::fillMethod)
        .field("fillAmount", &Image::fillAmount)
        .field("fillOrigin", &Image::fillOrigin);
    r.add<Text>("Text")
        .field("color", &Text::color)
        .field("raycastTarget", &Text::raycastTarget)
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("bold", &Text::bold)
        .operation("SetText", &Text::SetText);
    // The three controls below build on this entry, so a field they share belongs here and not in
    // their own lists. With selectedOutlineWidth at 0, UiRenderer draws no frame.
    r.add<Selectable>("Selectable")
        .field("interactable", &Selectable::interactable)
        .field("targetGraphic", &Selectable::targetGraphic)
        .field("normalColor", &Selectable::normalColor)
        .field("highlightedColor", &Selectable::highlightedColor)
        .field("pressedColor", &Selectable::pressedColor)
        .field("selectedColor", &Selectable::selectedColor)
        .field("disabledColor", &Selectable::disabledColor)
        .field("selectedOutline", &Selectable::selectedOutline)
        .field("selectedOutlineWidth", &Selectable::selectedOutlineWidth)
        .field("navigable", &Selectable::navigable)
        .operation("Select", &Selectable::Select);
    r.add<Button>("Button").inherits<Selectable>().field("onClick", &Button::onClick).operation("Click", &Button::Click);
    r.add<Slider>("Slider")
        .inherits<Selectable>()
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("value", &Slider::value)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("direction", &Slider::direction)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged)
        .operation("SetValue", &Slider::SetValue);
    // Slider and Scrollbar each list value, direction, handleRect and onValueChanged themselves,
    // since the Selectable entry has none of them.
    r.add<Scrollbar>("Scrollbar")
        .inherits<Selectable>()
        .field("value", &Scrollbar::value)
        .field("size", &Scrollbar::size)
        .field("numberOfSteps", &Scrollbar::numberOfSteps)
        .field("direction", &Scrollbar::direction)
        .field("handleRect", &Scrollbar::handleRect)
        .field("onValueChanged", &Scrollbar::onValueChanged)
        .operation("SetValue", &Scrollbar::SetValue);
    r.add<EventSystem>("EventSystem")
        .field("firstSelected", &EventSystem::firstSelected)
        .field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .field("cancelKeys", &EventSystem::cancelKeys);
    r.add<EventTrigger>("EventTrigger")
        .field("pointerDown", &EventTrigger::pointerDown)
        .field("pointerUp", &EventTrigger::pointerUp)
        .field("pointerEnter", &EventTrigger::pointerEnter)
        .field("pointerExit", &EventTrigger::pointerExit);
    // This firstSelected is bound to FocusPanel's own member, separate from the EventSystem field
    // registered under the same name.
    r.add<FocusPanel>("FocusPanel")
        .field("firstSelected", &FocusPanel::firstSelected)
        .field("onCancel", &FocusPanel::onCancel);
}

}  // namespace rt
