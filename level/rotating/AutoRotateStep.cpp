/*
 * One endless routine waits out the first delay, then turns and rests in alternation. Each turn is
 * awaited to its end, so a full period is the turn's own time plus `rate`: by default 0.1 + 1
 * seconds.
 */
#include "level/rotating/AutoRotateStep.h"

#include "level/rotating/StepTurn.h"
#include "runtime/core/Entity.h"

void AutoRotateStep::start() { startRoutine(turning()); }

rt::Routine AutoRotateStep::turning() {
    co_await rt::seconds(delayOnStart);
    for (;;) {
        co_await stepTurn(time(), target ? target : entity().ref(), angleStep, speedRotate);
        co_await rt::seconds(rate);
    }
}
