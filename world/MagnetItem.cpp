#include "world/MagnetItem.h"

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/physics/Collider.h"
#include "session/ISessionCharacter.h"
#include "session/SoundManager.h"
#include "world/Magnet.h"

void MagnetItem::onTriggerEnter(rt::Collider& other) {
    if (!other.entity().get<ISessionCharacter>() || entity().destroyed()) return;
    SoundManager::PlaySfx(sound, soundVolume);
    if (Effect)
        if (rt::Entity* shown = rt::instantiateOrLog(world(), *Effect, nullptr, entity().position()))
            shown->setEulerAngles(entity().eulerAngles());
    if (Magnet::Instance) Magnet::Instance->ActiveMagnet(timeUse);
    world().destroy(entity());
}
