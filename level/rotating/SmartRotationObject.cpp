/*
 * Swings the entity by moving a fraction `percentBetweenWaypoints` from 0 to 1, easing it, and
 * mapping it between `from` and `to`, which trade places at each end. startSwing() sets up that
 * state, called from start() or from the first hit, and update() then advances it. The chain line
 * is separate: start() sizes it and updateLine() refills it, whether the swing runs or not.
 */
#include "level/rotating/SmartRotationObject.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/physics/Collider.h"
#include "runtime/render/LineRenderer.h"
#include "session/SoundManager.h"

namespace {
constexpr float kSwingStart = 0.5f;  // a swing starts halfway, upright
}

void SmartRotationObject::start() {
    lineRen = entity().get<rt::LineRenderer>();
    if (!lineRen) lineRen = &entity().add<rt::LineRenderer>();
    lineRen->setPositionCount(static_cast<int>(objectLocalWaypoints.size()));
    lineRen->useWorldSpace = true;
    lineRen->width = lineWidth;
    lineRen->color = lineMat;
    if (startAction == StartRotate::AutoRotate) startSwing(startDirection);
}

void SmartRotationObject::startSwing(StartDirection direction) {
    percentBetweenWaypoints = kSwingStart;
    isWorking = true;
    // Ends are kept as 0 and twice the angle, and swing() subtracts `angle` again. With 45, a
    // swing to the right goes from 0 to 90 and starts at 45, which is upright.
    from = direction == StartDirection::Right ? 0 : 2 * angle;
    to = direction == StartDirection::Right ? 2 * angle : 0;
    if (!disableColliderWhenWork) return;
    std::vector<rt::Collider*> colliders;
    entity().getAll(colliders);
    for (rt::Collider* c : colliders) c->setEnabled(false);
}

// The chain is laid after the swing moved, so that it never trails the ball by a frame.
void SmartRotationObject::update() {
    if (isWorking) swing();
    if (drawLine && objectLocalWaypoints.size() > 1) updateLine();
}

void SmartRotationObject::swing() {
    const float span = std::fabs(from - to);
    // Dividing by the span turns degrees per second into a fraction: over 90 degrees, a speed of
    // 45 takes two seconds. A zero span is skipped to avoid dividing by zero.
    if (span > 0) percentBetweenWaypoints = std::clamp(percentBetweenWaypoints + time().deltaTime * speed / span, 0.0f, 1.0f);
    const float value = from + (to - from) * eased(percentBetweenWaypoints);
    // `value` was taken before this, so the end angle itself is still shown this frame. One end is
    // 0, so a non-zero `from` tells which way the swing went: 0 to 90 becomes 90 to 0.
    if (percentBetweenWaypoints >= 1) {
        percentBetweenWaypoints = 0;
        if (from != 0) {
            to = from;
            from = 0;
        } else {
            from = to;
            to = 0;
        }
    }
    entity().setEulerAngles({0, 0, value - angle});
}

// An `easeAmount` of 0 gives p back unchanged; 1 turns 0.25 into 0.1, slowing both ends. One half
// stays one half whatever the amount, so a swing starts upright with any easing.
float SmartRotationObject::eased(float p) const {
    const float a = easeAmount + 1;
    const float rise = std::pow(p, a);
    return rise / (rise + std::pow(1 - p, a));
}

void SmartRotationObject::updateLine() const {
    // A point that is not there is skipped but keeps its index, so the other points stay in their
    // places.
    for (size_t i = 0; i < objectLocalWaypoints.size(); ++i)
        if (const rt::Entity* point = objectLocalWaypoints[i].get())
            lineRen->setPosition(static_cast<int>(i), point->position() + rt::Vec3{0, 0, offsetLineZ});
}

void SmartRotationObject::TakeDamage(int, rt::Vec2, rt::Entity* instigator, rt::Vec3) {
    SoundManager::PlaySfx(soundHit);
    if (isWorking) return;
    // Being right of the instigator swings it right, away from the hit; with no instigator it goes
    // left.
    const bool rightOfInstigator = instigator && entity().position().x > instigator->position().x;
    startSwing(rightOfInstigator ? StartDirection::Right : StartDirection::Left);
}
