#pragma once
#include "runtime/core/Color.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "runtime/ui/LayoutElement.h"
#include "runtime/ui/PointerHandler.h"

namespace rt {

class Graphic;

/// A UI element the player can select, hover and press (buttons, sliders, scrollbars). Its state
/// tints `targetGraphic` (the graphic on its own entity when unset), and while selected it is
/// framed by `selectedOutline` so keys, pads and remotes show where they are. Not interactable —
/// itself or through a canvas group — it takes no clicks, no selection moves and looks disabled.
/// Not `navigable` (on-screen game controls, a HUD button), the arrows pass it by and a press on
/// it leaves the selection where it was.
class Selectable : public LayoutElement, public PointerHandler {
public:
    bool interactable = true;
    EntityRef targetGraphic;
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Color selectedOutline{1.0f, 0.55f, 0.0f, 1};
    float selectedOutlineWidth = 5;  ///< canvas units; 0 draws no frame
    bool navigable = true;

    /// Interactable itself and under every canvas group above it.
    bool isInteractable() const { return interactable && groupInteractable_; }
    bool isSelected() const;
    bool isHovered() const { return hovered_ > 0; }
    bool isPressed() const { return pressed_; }
    /// Makes this the UI's selected element.
    void Select();

    /// Return, keypad Enter or pad A while this is selected.
    virtual void onSubmit() {}
    /// An arrow while this is selected; true when used here (a slider steps) instead of moving the
    /// selection. `direction` is (±1, 0) or (0, ±1), y up.
    virtual bool onMove(Vec2 direction);

    void onPointerEnter(const UiPointerEvent&) override { ++hovered_; }
    void onPointerExit(const UiPointerEvent&) override { hovered_ = hovered_ > 0 ? hovered_ - 1 : 0; }
    void onPointerDown(const UiPointerEvent&) override { pressed_ = true; }
    void onPointerUp(const UiPointerEvent&) override { pressed_ = false; }
    void onDisable() override;
    void lateUpdate() override;

private:
    friend class UiLayout;
    Graphic* graphic() const;
    bool groupInteractable_ = true;
    int hovered_ = 0;  // pointers over it
    bool pressed_ = false;
};

}  // namespace rt
