/*
 * Looks for a target on one side by the configured shape and returns the entity hit. CheckTarget
 * picks the shape and fills in a missing check point; CheckTargetManual goes straight to the fan.
 * Both store the direction in dir, which the fan reads.
 */
#include "enemies/CheckTargetHelper.h"

#include <cmath>

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"

rt::Entity* CheckTargetHelper::CheckTarget(int direction) {
    if (!checkPoint) checkPoint = &entity();
    dir = direction;
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics) return nullptr;
    const float side = static_cast<float>(direction);
    rt::RaycastHit hit;
    switch (checkTargetType) {
    case CheckTargetType::Circle:
        // Taking the absolute value first keeps repeated calls from flipping the side: 1.5 or -1.5
        // looking left both give -1.5. The cast has no length, so it tests only the place itself.
        circleOffset.x = std::fabs(circleOffset.x) * side;
        hit = physics->circlecast(origin() + circleOffset, radius, {0, 0}, 0, targetLayer);
        break;
    case CheckTargetType::Box:
        boxOffset.x = std::fabs(boxOffset.x) * side;
        hit = physics->boxcast(origin() + boxOffset, size, 0, {0, 0}, 0, targetLayer);
        break;
    case CheckTargetType::LookAHead: return lookAhead(detectDistance, false);
    }
    return hit ? &hit.collider->entity() : nullptr;
}

bool CheckTargetHelper::CheckTargetManual(int direction, float customDistance) {
    dir = direction;
    return lookAhead(customDistance, true) != nullptr;
}

// Lines from the check point to points spread down the fan's far end, top first; the lowest
// line that hits decides, unless the first hit is enough.
rt::Entity* CheckTargetHelper::lookAhead(float distance, bool stopAtFirst) {
    rt::Physics* physics = world().system<rt::Physics>();
    // The line count is a divisor below, so it must be positive.
    if (!physics || !checkPoint || numberLineCheck <= 0) return nullptr;
    const rt::Vec2 from = origin();
    const rt::Vec2 up = checkPoint->up();
    const rt::Vec2 ahead{static_cast<float>(dir), 0};
    // The fan reaches along the world's x axis, but its height follows the check point's own up.
    const rt::Vec2 top = from + ahead * distance + up * (width * 0.5f);
    limitUp = rt::Vec3(top, 0);
    rt::Entity* found = nullptr;
    // Both ends are included: width 5 and count 5 give six lines, at 2.5, 1.5, 0.5, -0.5, -1.5 and
    // -2.5.
    for (int i = 0; i <= numberLineCheck; ++i) {
        const rt::Vec2 to = top - up * (width * static_cast<float>(i) / static_cast<float>(numberLineCheck));
        const rt::RaycastHit hit = physics->linecast(from, to, targetLayer);
        if (!hit) continue;
        found = &hit.collider->entity();
        if (stopAtFirst) break;
    }
    return found;
}

rt::Vec2 CheckTargetHelper::origin() const { return checkPoint->position().xy(); }
