/*
 * Each activation sets a new due time, which update compares with the game clock.
 */
#include "world/AutoDestroy.h"

#include "runtime/core/World.h"

void AutoDestroy::onEnable() { endsAt_ = time().time + destroyAfterTime; }

void AutoDestroy::update() {
    if (time().time < endsAt_) return;
    if (onlyDisactive) entity().setActive(false);
    else world().destroy(entity());
}
