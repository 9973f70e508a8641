/*
 * Turns the entity about z at a fixed rate while its position changes, the sign taken from the
 * direction.
 */
#include "level/WheelRotation.h"

#include <cmath>

#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"

void WheelRotation::start() { lastPos = entity().position().xy(); }

void WheelRotation::update() {
    const rt::Vec2 at = entity().position().xy();
    float turn = 0;
    // Right or up is tested first, so right and down together still turns clockwise.
    if (at.x > lastPos.x || at.y > lastPos.y) turn = -speed * time().deltaTime;
    else if (at.x < lastPos.x || at.y < lastPos.y) turn = speed * time().deltaTime;
    if (turn != 0) {
        rt::Vec3 euler = entity().localEulerAngles();
        euler.z = std::remainder(euler.z + turn, 360.0f);  // a wheel turning for hours keeps its precision
        entity().setLocalEulerAngles(euler);
    }
    lastPos = at;
}
