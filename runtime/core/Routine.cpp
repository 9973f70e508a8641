/*
 * Records a wait in the state shared by nested Routines, where Scheduler::due() later compares its
 * kind, frame and end time with the clock.
 */
#include "runtime/core/Routine.h"

namespace rt {

void WaitFor::await_suspend(Routine::Handle h) const noexcept {
    RoutineState& s = *h.promise().state;
    const Time& clock = *s.clock;
    s.wait = kind;
    s.suspendedFrame = clock.frameCount;
    if (kind == WaitKind::GameSeconds) s.until = static_cast<double>(clock.time) + seconds;
    if (kind == WaitKind::RealSeconds) s.until = static_cast<double>(clock.unscaledTime) + seconds;
}

}  // namespace rt
