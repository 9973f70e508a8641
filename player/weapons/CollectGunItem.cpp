/*
 * Plays the pickup sound, hands the referenced gun to GunManager and destroys the pickup's entity.
 */
#include "player/weapons/CollectGunItem.h"

#include "player/weapons/GunManager.h"
#include "player/weapons/GunTypeID.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "session/GlobalValue.h"
#include "session/SoundManager.h"

void CollectGunItem::Collect() {
    SoundManager::PlaySfx(soundCollect);
    // A reference without a GunTypeID changes no gun, but the pickup is still used up.
    if (GunTypeID* gun = GunManager::gunOf(gunTypeID)) {
        if (GunManager::Instance) GunManager::Instance->SetNewGunDuringGameplay(*gun);
        else GlobalValue::currentGunTypeID = gunTypeID;
    }
    world().destroy(entity());
}
