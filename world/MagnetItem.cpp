/*
 * Passes its working time to the level's Magnet when a character touches it, with a sound and a
 * pooled effect turned to match the item.
 */
#include "world/MagnetItem.h"

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "session/ISessionCharacter.h"
#include "session/SoundManager.h"
#include "world/Magnet.h"
#include "world/SpawnSystemHelper.h"

// Taken from the pool, so that the moment of taking makes nothing new.
void MagnetItem::start() {
    if (SpawnSystemHelper::instance) SpawnSystemHelper::instance->PreloadIfMissing(Effect, 1);
}

void MagnetItem::onTriggerEnter(rt::Collider& other) {
    // Once the item is marked destroyed, further touches are ignored, so the magnet isn't
    // restarted by them.
    if (!other.entity().get<ISessionCharacter>() || entity().destroyed()) return;
    SoundManager::PlaySfx(sound, soundVolume);
    if (Effect && SpawnSystemHelper::instance)
        if (rt::Entity* shown = SpawnSystemHelper::instance->GetNextObject(Effect, entity().position().xy(), true))
            shown->setEulerAngles(entity().eulerAngles());
    // The countdown runs as a routine on the Magnet, so it outlives this item.
    if (Magnet::Instance) Magnet::Instance->ActiveMagnet(timeUse);
    world().destroy(entity());
}
