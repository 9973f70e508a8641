/*
 * A hit starts a routine that turns the target one step while the animator's "open" flag is set.
 * `isRotating` spans the whole turn and makes further hits return early, so two turns never run on
 * the target from here at once.
 */
#include "level/rotating/RotateObjController.h"

#include "level/rotating/StepTurn.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"

void RotateObjController::TakeDamage(int, rt::Vec2, rt::Entity*, rt::Vec3) {
    if (isRotating) return;
    setOpen(true);
    startRoutine(turn());
}

rt::Routine RotateObjController::turn() {
    isRotating = true;
    co_await stepTurn(time(), target ? target : entity().ref(), angleStep, speedRotate);
    // stepTurn() returns without waiting after its last step, so this holds the final angle for a
    // frame before hits count again.
    co_await rt::nextFrame();
    isRotating = false;
    setOpen(false);
}

void RotateObjController::setOpen(bool open) {
    rt::Entity* holder = anim ? anim.get() : &entity();
    // Without a holder or an animator the turn goes on, just with no flag to set.
    if (auto* animator = holder ? holder->get<rt::Animator>() : nullptr) animator->setBool("open", open);
}
