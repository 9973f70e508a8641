#pragma once
#include "runtime/core/EntityRef.h"
#include "runtime/core/Routine.h"

namespace rt {
struct Time;
}

/// Turns `target` about the depth axis by `angleStep` degrees from where it stands, a fraction
/// `speedRotate` × frame time of the way each frame (so it stops while the game is paused).
rt::Routine stepTurn(const rt::Time& time, rt::EntityRef target, float angleStep, float speedRotate);
