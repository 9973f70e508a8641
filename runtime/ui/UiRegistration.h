#pragma once

namespace rt {

/// Registers every UI behaviour: Canvas, RectTransform, CanvasGroup, Image, Text, Selectable,
/// Button, Slider, Scrollbar, EventSystem, EventTrigger, FocusPanel.
void registerUiBehaviours();

}  // namespace rt
