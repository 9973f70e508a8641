#include "level/LevelRegistration.h"

#include "level/GiveDamageToPlayer.h"
#include "level/GiveDamageToTarget.h"
#include "level/KillPlayerOnTouch.h"
#include "level/LaserObstacle.h"
#include "level/TriggerObstacles.h"
#include "runtime/core/TypeRegistry.h"
#include "session/TriggerEvent.h"

namespace {

// Traps and hazards.
void registerTraps(rt::TypeRegistry& r) {
    r.add<GiveDamageToPlayer>("GiveDamageToPlayer")
        .field("isDestroyWhenHitPlayer", &GiveDamageToPlayer::isDestroyWhenHitPlayer)
        .field("DestroyFx", &GiveDamageToPlayer::DestroyFx)
        .field("DamageToPlayer", &GiveDamageToPlayer::DamageToPlayer)
        .field("rateDamage", &GiveDamageToPlayer::rateDamage)
        .field("pushPlayerBack", &GiveDamageToPlayer::pushPlayerBack)
        .field("canBeKillOnHead", &GiveDamageToPlayer::canBeKillOnHead)
        .field("pushPlayerBeJumpOn", &GiveDamageToPlayer::pushPlayerBeJumpOn)
        .field("damageOnHead", &GiveDamageToPlayer::damageOnHead)
        .field("headPoint", &GiveDamageToPlayer::headPoint)
        .field("nextDamage", &GiveDamageToPlayer::nextDamage);
    r.add<GiveDamageToTarget>("GiveDamageToTarget")
        .field("deadDamageToPlayer", &GiveDamageToTarget::deadDamageToPlayer)
        .field("Owner", &GiveDamageToTarget::Owner)
        .field("Damage", &GiveDamageToTarget::Damage)
        .field("targetLayer", &GiveDamageToTarget::targetLayer)
        .field("pushTargetForce", &GiveDamageToTarget::pushTargetForce)
        .field("repeatDamage", &GiveDamageToTarget::repeatDamage)
        .field("damageRate", &GiveDamageToTarget::damageRate)
        .field("isWorked", &GiveDamageToTarget::isWorked);
    r.add<KillPlayerOnTouch>("KillPlayerOnTouch")
        .field("killEnemies", &KillPlayerOnTouch::killEnemies)
        .field("killAnything", &KillPlayerOnTouch::killAnything);
    r.add<LaserObstacle>("LaserObstacle")
        .field("type", &LaserObstacle::type)
        .field("laserLength", &LaserObstacle::laserLength)
        .field("numberReflect", &LaserObstacle::numberReflect)
        .field("laserContactFX", &LaserObstacle::laserContactFX)
        .field("startPoint", &LaserObstacle::startPoint)
        .field("endPoint", &LaserObstacle::endPoint)
        .field("reflectLayer", &LaserObstacle::reflectLayer)
        .field("damage", &LaserObstacle::damage)
        .field("soundKillPlayer", &LaserObstacle::soundKillPlayer)
        .field("lineWidth", &LaserObstacle::lineWidth)
        .field("lineMat", &LaserObstacle::lineMat);
    r.add<TriggerObstacles>("TriggerObstacles")
        .inherits<TriggerEvent>()
        .field("targets", &TriggerObstacles::targets)
        .field("disableTargetOnStart", &TriggerObstacles::disableTargetOnStart)
        .field("isWorked", &TriggerObstacles::isWorked);
}

}  // namespace

void registerLevelBehaviours() {
    rt::TypeRegistry& r = rt::TypeRegistry::global();
    registerTraps(r);
}
