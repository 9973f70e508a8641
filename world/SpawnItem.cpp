/*
 * Launches the body once on waking, each axis drawn separately, and schedules the entity's
 * destruction whether it has a body or not.
 */
#include "world/SpawnItem.h"

#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "runtime/core/World.h"
#include "runtime/physics/Rigidbody2D.h"

void SpawnItem::awake() {
    rig = entity().get<rt::Rigidbody2D>();
    if (rig) rig->setVelocity({random().range(minForce.x, maxForce.x), random().range(minForce.y, maxForce.y)});
    world().destroy(entity(), timeToLive);
}
