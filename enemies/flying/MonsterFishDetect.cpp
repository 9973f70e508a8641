/*
 * Sets the fish off when the player enters and destroys its own entity; the destroyed check
 * ignores a second collider arriving meanwhile.
 */
#include "enemies/flying/MonsterFishDetect.h"

#include "enemies/flying/MonsterFish.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"

void MonsterFishDetect::onTriggerEnter(rt::Collider& other) {
    if (entity().destroyed() || other.entity().tag() != "Player") return;
    if (MonsterFish* fish = monster ? monster->get<MonsterFish>() : nullptr) fish->Attack();
    world().destroy(entity());
}
