#include "player/JoystickCustom.h"

#include "player/ControllerInput.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/input/Input.h"

namespace {

/// Pointer events come top-down; the joystick works y up like the world.
rt::Vec2 canvasPoint(rt::Vec2 pointer) { return {pointer.x, rt::Input::kUiSize.y - pointer.y}; }

}  // namespace

void JoystickCustom::start() {
    MovementRange = moveRangePercent * static_cast<int>(rt::Input::kUiSize.x) / 100;
    if (targetDotImage) startPos = targetDotImage->position().xy();
    useX = axesToUse != AxisOption::OnlyVertical;
    useY = axesToUse != AxisOption::OnlyHorizontal;
}

void JoystickCustom::update() {
    const rt::Input* in = world().system<rt::Input>();
    if (!in) return;
    for (const rt::PointerEvent& e : in->pointerEvents()) {
        const rt::Vec2 p = canvasPoint(e.position);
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
    pointer_ = -1;
    placeDot(startPos);
    UpdateVirtualAxes(startPos);
}

void JoystickCustom::OnPointerDown(rt::Vec2) {
    placeDot(startPos);
    if (targetRing) targetRing->setPosition(startPos);
}

void JoystickCustom::OnDrag(rt::Vec2 position) {
    rt::Vec2 offset;
    if (useX) offset.x = static_cast<float>(static_cast<int>(position.x - startPos.x));
    if (useY) offset.y = static_cast<float>(static_cast<int>(position.y - startPos.y));
    const float range = static_cast<float>(MovementRange);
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

void JoystickCustom::placeDot(rt::Vec2 p) {
    if (targetDotImage) targetDotImage->setPosition(p);
}
