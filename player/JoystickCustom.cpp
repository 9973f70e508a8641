/*
 * Turns presses and drags on a round control into the bridge's two axes. start() derives the range
 * and the dot's rest position, on which everything later depends; update() then follows a single
 * pointer from press to release, clamps its offset to the range, moves the dot and writes the
 * axes. Release and disabling both bring dot and axes back to rest. The steps all work in one y-up
 * unit space, with the conversions confined to the helpers at the top.
 */
#include "player/JoystickCustom.h"

#include "player/ControllerInput.h"
#include "runtime/core/Application.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/input/Input.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/UiLayout.h"

namespace {

/// Pointer events come top-down; the joystick works y up like the world.
rt::Vec2 canvasPoint(rt::Vec2 pointer) { return {pointer.x, rt::Input::kUiSize.y - pointer.y}; }

rt::Vec2 screenSize() {
    return {static_cast<float>(rt::Application::screenWidth()), static_cast<float>(rt::Application::screenHeight())};
}

/// Screen pixels per UI unit on each axis (the canvas may be scaled otherwise than the pointers).
rt::Vec2 pixelsPerUnit() {
    const rt::Vec2 screen = screenSize();
    return {screen.x / rt::Input::kUiSize.x, screen.y / rt::Input::kUiSize.y};
}

/// Where a UI element's pivot is, in the joystick's units (y up).
rt::Vec2 pivotPoint(const rt::RectTransform& rect) {
    const rt::Vec2 size = rect.screenSize();
    // The top-left corner is y down while the pivot counts from the bottom, hence 1 - pivot.y: a
    // pivot of 0.25 on an element 100 pixels high lies 75 pixels under its top.
    const rt::Vec2 px = rect.screenTopLeft() + rt::Vec2{size.x * rect.pivot.x, size.y * (1 - rect.pivot.y)};
    const rt::Vec2 k = pixelsPerUnit();
    return {px.x / k.x, rt::Input::kUiSize.y - px.y / k.y};
}

/// Puts an entity's pivot at point p: a UI element through its rectangle, anything else by position.
void place(rt::Entity* e, rt::Vec2 p) {
    if (!e) return;
    const rt::Vec2 k = pixelsPerUnit();
    if (auto* rect = e->get<rt::RectTransform>()) rect->setScreenPosition({p.x * k.x, p.y * k.y});
    else e->setPosition(p);
}

}  // namespace

void JoystickCustom::start() {
    // Whole-number arithmetic: 5 percent of 1280 is 64 units, and a fraction is dropped.
    MovementRange = moveRangePercent * static_cast<int>(rt::Input::kUiSize.x) / 100;
    if (rt::Entity* dot = targetDotImage.get()) {
        if (const auto* rect = dot->get<rt::RectTransform>()) {
            // Nothing has laid the canvas out before the first frame.
            rt::UiLayout::of(world()).refresh(screenSize());
            startPos = pivotPoint(*rect);
        } else {
            startPos = dot->position().xy();
        }
    }
    useX = axesToUse != AxisOption::OnlyVertical;
    useY = axesToUse != AxisOption::OnlyHorizontal;
}

void JoystickCustom::update() {
    const rt::Input* in = world().system<rt::Input>();
    if (!in) return;
    for (const rt::PointerEvent& e : in->pointerEvents()) {
        const rt::Vec2 p = canvasPoint(e.position);
        // Only a free joystick takes a press, so a second finger cannot steal the dot.
        if (e.phase == rt::PointerPhase::Down && pointer_ < 0 &&
            rt::Vec2::distance(p, startPos) <= static_cast<float>(MovementRange)) {
            pointer_ = e.id;
            OnPointerDown(p);
            OnDrag(p);
        } else if (e.id == pointer_ && e.phase == rt::PointerPhase::Move) {
            OnDrag(p);
        } else if (e.id == pointer_ && e.phase == rt::PointerPhase::Up) {
            pointer_ = -1;
            OnPointerUp(p);
        }
    }
}

void JoystickCustom::onDisable() {
    // A release is not seen while disabled, so without this reset the axes would keep their last
    // values and the character would go on walking.
    pointer_ = -1;
    placeDot(startPos);
    UpdateVirtualAxes(startPos);
}

void JoystickCustom::OnPointerDown(rt::Vec2) {
    placeDot(startPos);
    place(targetRing.get(), startPos);
}

void JoystickCustom::OnDrag(rt::Vec2 position) {
    rt::Vec2 offset;
    if (useX) offset.x = static_cast<float>(static_cast<int>(position.x - startPos.x));
    if (useY) offset.y = static_cast<float>(static_cast<int>(position.y - startPos.y));
    const float range = static_cast<float>(MovementRange);
    // Shortens the offset along its own direction: with a range of 64, a drag of (60, 80) becomes
    // (38.4, 51.2), which gives axes of 0.6 and 0.8.
    if (offset.length() > range) offset = offset.normalized() * range;
    placeDot(startPos + offset);
    UpdateVirtualAxes(startPos + offset);
}

void JoystickCustom::OnPointerUp(rt::Vec2) {
    placeDot(startPos);
    UpdateVirtualAxes(startPos);
}

void JoystickCustom::UpdateVirtualAxes(rt::Vec2 p) {
    ControllerInput* bridge = ControllerInput::Instance;
    if (!bridge || MovementRange == 0) return;
    const float range = static_cast<float>(MovementRange);
    bridge->Horizontak = (p.x - startPos.x) / range;
    bridge->Vertical = (p.y - startPos.y) / range;
}

void JoystickCustom::placeDot(rt::Vec2 p) { place(targetDotImage.get(), p); }
