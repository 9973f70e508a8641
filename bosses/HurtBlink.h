#pragma once
#include "runtime/core/Color.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Routine.h"

/// A boss's hurt blink: the sprite of `look` flashes `flash` (n = blinking × 0.5 / 0.2 times, 0.2 s
/// each way) and ends in `own`; `isBlinking` holds while it runs. Run it as the boss's Routine.
rt::Routine hurtBlink(rt::EntityRef look, float blinking, rt::Color flash, rt::Color own, bool& isBlinking);
