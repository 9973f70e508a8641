#include "level/LevelRegistration.h"

#include "level/GiveDamageToPlayer.h"
#include "level/Miner.h"
#include "runtime/core/TypeRegistry.h"

namespace {

void registerMiner(rt::TypeRegistry& r) {
    r.add<Miner>("Miner")
        .field("blowUpOnStart", &Miner::blowUpOnStart)
        .field("sprite", &Miner::sprite)
        .field("blinking", &Miner::blinking)
        .field("imageOn", &Miner::imageOn)
        .field("imageOff", &Miner::imageOff)
        .field("delayOn", &Miner::delayOn)
        .field("delayOff", &Miner::delayOff)
        .field("ExplosionFX", &Miner::ExplosionFX)
        .field("soundDestroy", &Miner::soundDestroy)
        .field("autoCheckPlayer", &Miner::autoCheckPlayer)
        .field("checkRadius", &Miner::checkRadius)
        .field("canMakeDamage", &Miner::canMakeDamage)
        .field("canFreezeEnemy", &Miner::canFreezeEnemy)
        .field("damageFromCenter", &Miner::damageFromCenter)
        .field("radius", &Miner::radius)
        .field("targetLayer", &Miner::targetLayer)
        .field("playEarthQuake", &Miner::playEarthQuake)
        .field("_eqTime", &Miner::_eqTime)
        .field("_eqSpeed", &Miner::_eqSpeed)
        .field("_eqSize", &Miner::_eqSize)
        .field("isImageOn", &Miner::isImageOn)
        .operation("CheckingTargetInvoke", &Miner::CheckingTargetInvoke)
        .operation("UpdateImage", &Miner::UpdateImage);
}

}  // namespace

void registerLevelBehaviours() {
    registerMiner(rt::TypeRegistry::global());
    rt::TypeRegistry::global()
        .add<GiveDamageToPlayer>("GiveDamageToPlayer")
        .field("DamageToPlayer", &GiveDamageToPlayer::DamageToPlayer)
        .field("rateDamage", &GiveDamageToPlayer::rateDamage)
        .field("pushPlayerBack", &GiveDamageToPlayer::pushPlayerBack)
        .field("nextDamage", &GiveDamageToPlayer::nextDamage);
}
