/*
 * A routine shared by the step rotators, which await it to its end. It keeps a reference to `time`
 * across frames, so that object must outlive the turn. At a `speedRotate` of 10 and frames of 0.02
 * seconds it takes five steps of a fifth each.
 */
#include "level/rotating/StepTurn.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"

rt::Routine stepTurn(const rt::Time& time, rt::EntityRef target, float angleStep, float speedRotate) {
    if (!target) co_return;
    const rt::Vec3 start = target->eulerAngles();
    // Brings the start into 0 to 360: -90 becomes 270, and a step of 45 then ends at 315.
    float from = std::fmod(start.z, 360.0f);
    if (from < 0) from += 360;
    const float to = from + angleStep;
    for (float p = 0; p < 1;) {
        p = std::clamp(p + time.deltaTime * speedRotate, 0.0f, 1.0f);
        // Fetched anew each step, since the target may have been destroyed while the routine
        // waited.
        rt::Entity* turned = target.get();
        if (!turned) co_return;
        // Sets x and y to 0, whatever they were.
        turned->setEulerAngles({0, 0, from + (to - from) * p});
        if (p < 1) co_await rt::nextFrame();
    }
}
