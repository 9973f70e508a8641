#pragma once
#include <array>
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Vector.h"

/// The on-screen joystick: a dot dragged inside a ring. Its offset from the rest position, over
/// the movement range, becomes the input bridge's axes. Positions are the pointers' 1280x720
/// units, y up; a press within the movement range of the rest position grabs the dot. UI dot and
/// ring are placed by their rectangle's pivot (centre them), other entities by their position.
class JoystickCustom final : public rt::Behaviour {
public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

    int moveRangePercent = 5;          ///< movement range as a percentage of the screen width
    int MovementRange = 10;            ///< canvas units; worked out at the first frame
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    rt::EntityRef targetDotImage;
    rt::EntityRef targetRing;
    rt::Vec2 startPos;                 ///< the dot's rest position
    bool useX = true;
    bool useY = true;

    void start() override;
    void update() override;
    void onDisable() override;

    /// Pointer events on the joystick, in canvas units (y up).
    void OnPointerDown(rt::Vec2 position);
    void OnDrag(rt::Vec2 position);
    void OnPointerUp(rt::Vec2 position);

private:
    void UpdateVirtualAxes(rt::Vec2 p);
    void placeDot(rt::Vec2 p);

    int pointer_ = -1;  // the pointer holding the dot, or -1
};

template <> struct rt::EnumNames<JoystickCustom::AxisOption> {
    static constexpr std::array names{"Both", "OnlyHorizontal", "OnlyVertical"};
};
