/*
 * Waits until it sees the character, then starts the firing routine inherited from the gun and
 * keeps working even if sight is lost. The overridden hooks supply the barrel's aim, the shot's
 * direction and the shot animation. Damage that uses up the health ends all of it and leaves a
 * disabled wreck.
 */
#include "enemies/strange/Turret.h"

#include <cmath>
#include <numbers>

#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/physics/Collider.h"
#include "session/GameManager.h"

void Turret::update() {
    if (!isWorking) {
        if (!seesCharacter()) return;
        isWorking = true;
        startRoutine(FireCo());
        if (fixedCamera && GameManager::Instance) GameManager::Instance->PauseCamera(true);
    }
    if (aimPlayer) pointBarrel(targetDirection(entity().position().xy()));
}

bool Turret::aimBarrel() {
    if (!aimPlayer) return false;
    pointBarrel(targetDirection(entity().position().xy()));
    return true;
}

// Without aimPlayer the shot follows the right-hand axis of normalPoint, or of the turret's own
// entity when no normalPoint is set.
rt::Vec2 Turret::shotDirection() const {
    return aimPlayer ? targetDirection(entity().position().xy()) : (normalPoint ? normalPoint.get() : &entity())->right();
}

void Turret::onShot() {
    if (anim()) anim()->setTrigger("shot");
}

void Turret::pointBarrel(rt::Vec2 direction) {
    // A zero direction has no angle: atan2(0, 0) would swing the barrel to 0 degrees, so it keeps
    // its last one.
    if (!gunObj || direction == rt::Vec2{}) return;
    rt::Vec3 euler = gunObj->eulerAngles();
    // Degrees counter-clockwise from +x: (0, 1) gives 90 and (-1, 0) gives 180. Only z changes; x
    // and y keep their tilt.
    euler.z = std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>;
    gunObj->setEulerAngles(euler);
}

// The wreck stays: nothing hits it and nothing of it works any more.
void Turret::TakeDamage(int damage, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) {
    if (!takesDamage()) return;
    health -= damage;
    // With 10 health, a hit of 4 leaves 6 and returns here; a further hit of 6 reaches exactly 0
    // and wrecks it.
    if (health > 0) return;
    stopAllRoutines();
    explode();
    if (fixedCamera && GameManager::Instance) GameManager::Instance->PauseCamera(false);
    if (auto* c = entity().get<rt::Collider>()) c->setEnabled(false);
    if (anim()) anim()->setBool("destroyed", true);
    setEnabled(false);
}
