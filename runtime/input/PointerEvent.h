#pragma once
#include <cstdint>

#include "runtime/core/Vector.h"

namespace rt {

enum class PointerPhase : uint8_t { Down, Move, Up };

/// A pointer (the mouse is id 0, touches 1 and up) went down, moved or went up this frame.
/// Positions are in 1280x720 UI units from the top-left corner, y down.
struct PointerEvent {
    int id = 0;
    PointerPhase phase = PointerPhase::Move;
    Vec2 position{};
};

}  // namespace rt
