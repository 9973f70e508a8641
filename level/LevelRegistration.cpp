#include "level/LevelRegistration.h"

#include "level/GiveDamageToPlayer.h"
#include "runtime/core/TypeRegistry.h"

void registerLevelBehaviours() {
    rt::TypeRegistry::global()
        .add<GiveDamageToPlayer>("GiveDamageToPlayer")
        .field("DamageToPlayer", &GiveDamageToPlayer::DamageToPlayer)
        .field("rateDamage", &GiveDamageToPlayer::rateDamage)
        .field("pushPlayerBack", &GiveDamageToPlayer::pushPlayerBack)
        .field("nextDamage", &GiveDamageToPlayer::nextDamage);
}
