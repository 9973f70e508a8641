#pragma once
#include <cstdint>

#include "runtime/input/PointerEvent.h"

namespace rt {

/// One change of one control, made by a device or read from a script line. Every source of input
/// becomes these events, so scripted and live play take the same path through Input.
struct InputEvent {
    enum class Kind : uint8_t { Key, PadButton, PadAxis, Pointer };
    Kind kind = Kind::Key;
    int code = 0;       ///< SDL_Scancode, SDL_GameControllerButton or SDL_GameControllerAxis
    bool down = false;  ///< keys and pad buttons
    float value = 0;    ///< pad axes: sticks -1..1, triggers 0..1
    PointerEvent pointer{};

    static InputEvent key(int scancode, bool down) { return {Kind::Key, scancode, down, 0, {}}; }
    static InputEvent padButton(int button, bool down) { return {Kind::PadButton, button, down, 0, {}}; }
    static InputEvent padAxis(int axis, float value) { return {Kind::PadAxis, axis, false, value, {}}; }
    static InputEvent touch(PointerEvent p) { return {Kind::Pointer, 0, false, 0, p}; }
};

}  // namespace rt
