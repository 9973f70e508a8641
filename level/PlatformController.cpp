/*
 * Steps the platform from update, refreshing the ray origins before the passenger search, turning
 * back at the end unless cyclic, and disabling itself when the path is too short.
 */
#include "level/PlatformController.h"

#include "runtime/core/Entity.h"

void PlatformController::start() {
    PassengerPlatform::start();
    if (!layPath()) setEnabled(false);
}

void PlatformController::update() {
    UpdateRaycastOrigins();
    const Progress step = travel(time(), entity().position());
    if (step.atEnd && !cyclic) reverseWaypoints();
    CalculatePassengerMovement(step.displacement);
    moveWithPassengers(step.displacement);
}
