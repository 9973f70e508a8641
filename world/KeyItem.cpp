/*
 * Hands the session its key flag when the player's entity enters the trigger, then removes the
 * item.
 */
#include "world/KeyItem.h"

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

// Taken from the pool, so that the moment of taking makes nothing new.
void KeyItem::start() {
    if (SpawnSystemHelper::instance) SpawnSystemHelper::instance->PreloadIfMissing(effect, 1);
}

void KeyItem::onTriggerEnter(rt::Collider& other) {
    GameManager* session = GameManager::Instance;
    // The destroyed check keeps a second touch from playing the effect and sound again once the
    // key is marked for removal.
    if (!session || &other.entity() != session->playerEntity() || entity().destroyed()) return;
    if (effect && SpawnSystemHelper::instance) SpawnSystemHelper::instance->GetNextObject(effect, entity().position().xy(), true);
    SoundManager::PlaySfx(sound);
    session->isHasKey(true);
    world().destroy(entity());
}
