/*
 * Takes the tank through three stages held in two flags: waiting while both are false, driving
 * while allowMoving is set, and firing once finishMoving is set. The update does nothing in the
 * last stage, because FireCo then runs by itself. The camera is paused when the character is seen
 * and released when the tank is destroyed.
 */
#include "enemies/strange/EnemyTank.h"

#include <cmath>

#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"

namespace {
constexpr float kArrived = 0.1f;  // units from its goal
}  // namespace

void EnemyTank::awake() {
    EnemyGun::awake();
    moveToTarget = entity().position().xy() + rt::Vec2{moveToLocalPointX, 0};
}

void EnemyTank::update() {
    if (finishMoving) return;
    // A tank configured with allowMoving already set skips this block, so it drives without
    // pausing the camera.
    if (!allowMoving && seesCharacter()) {
        isWorking = true;
        allowMoving = true;
        if (GameManager::Instance) GameManager::Instance->PauseCamera(true);
    }
    if (!allowMoving) {
        if (anim()) anim()->setBool("moving", false);
        return;
    }
    drive();
}

void EnemyTank::drive() {
    const rt::Vec2 at = entity().position().xy();
    // Matching the goal's height to the tank's own keeps the step purely along x.
    moveToTarget.y = at.y;
    entity().setPosition(rt::Vec3(rt::Vec2::moveTowards(at, moveToTarget, speed * time().deltaTime), 0));
    // From x = 10 with the default -8 the goal is x = 2, and the drive ends once the tank is less
    // than 0.1 from it. Setting finishMoving here means FireCo is started once.
    if (std::fabs(entity().position().x - moveToTarget.x) < kArrived) {
        allowMoving = false;
        finishMoving = true;
        startRoutine(FireCo());
    }
    if (anim()) anim()->setBool("moving", allowMoving);
}

void EnemyTank::TakeDamage(int damage, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) {
    if (!takesDamage()) return;
    health -= damage;
    if (health > 0) {
        SoundManager::PlaySfx(soundHit);
        return;
    }
    explode();
    if (GameManager::Instance) GameManager::Instance->PauseCamera(false);
    SoundManager::PlaySfx(soundDestroy);
    stopAllRoutines();
    world().destroy(entity());
}
