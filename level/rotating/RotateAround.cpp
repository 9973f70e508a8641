#include "level/rotating/RotateAround.h"

#include <cmath>

#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"

// A paused frame has no time: a blade that spun on through the pause menu would have moved when
// play resumed.
void RotateAround::update() {
    if (time().deltaTime <= 0) return;
    const float step = std::fabs(speed) * (rotateType == Type::CClk ? 1.0f : -1.0f);
    rt::Vec3 e = entity().eulerAngles();
    e.z += step;
    entity().setEulerAngles(e);
}
