/*
 * Ties type, field and operation names, written as strings, to C++ types and member pointers in
 * the registry passed in. One entry point calls three file-local helpers, which fill that registry
 * and keep no state of their own. Settings and run-time state are entered alike, while pointers to
 * sibling components such as `rig` and `controller` are left out, since start() looks them up.
 * Renaming a member breaks the build here, but the string beside it has to be changed by hand.
 */
#include "level/collapse/CollapseRegistration.h"

#include "level/collapse/Bridge.h"
#include "level/collapse/DestroyPlatform.h"
#include "level/collapse/FallingObj.h"
#include "level/collapse/RespawnObjGuard.h"
#include "level/collapse/ShowHidePlatformer.h"
#include "level/collapse/SimpleGravityObject.h"
#include "level/collapse/SmartFallingStone.h"
#include "level/collapse/StandFallingSpikedObject.h"
#include "runtime/core/TypeRegistry.h"

namespace {

// Each member pointer names the class the member is reached through, and RaycastController comes
// in by `inherits`. `localWaypoints` and `toWaypointIndex` have no entry: start() builds the first
// from the drop length, and travel() works out the second from `fromWaypointIndex`.
void registerFallingBlock(rt::TypeRegistry& r) {
    r.add<StandFallingSpikedObject>("StandFallingSpikedObject")
        .inherits<RaycastController>()
        .field("respawnType", &StandFallingSpikedObject::respawnType)
        .field("delayRespawn", &StandFallingSpikedObject::delayRespawn)
        .field("passengerMask", &PassengerPlatform::passengerMask)
        .field("globalWaypoints", &WaypointTravel::globalWaypoints)
        .field("speed", &WaypointTravel::speed)
        .field("cyclic", &WaypointTravel::cyclic)
        .field("isLoop", &StandFallingSpikedObject::isLoop)
        .field("waitTime", &WaypointTravel::waitTime)
        .field("easeAmount", &WaypointTravel::easeAmount)
        .field("fromWaypointIndex", &WaypointTravel::fromWaypointIndex)
        .field("percentBetweenWaypoints", &WaypointTravel::percentBetweenWaypoints)
        .field("nextMoveTime", &WaypointTravel::nextMoveTime)
        .field("destroyFX", &StandFallingSpikedObject::destroyFX)
        .field("isMoving", &StandFallingSpikedObject::isMoving)
        .field("fallingDelay", &StandFallingSpikedObject::fallingDelay)
        .field("detectPlayerDistanceX", &StandFallingSpikedObject::detectPlayerDistanceX)
        .field("detectPlayerDistanceY", &StandFallingSpikedObject::detectPlayerDistanceY)
        .field("soundFalling", &StandFallingSpikedObject::soundFalling)
        .field("soundDestroy", &StandFallingSpikedObject::soundDestroy)
        .field("oriPos", &StandFallingSpikedObject::oriPos)
        .field("isWorked", &StandFallingSpikedObject::isWorked)
        .field("isStop", &StandFallingSpikedObject::isStop)
        .operation("Work", &StandFallingSpikedObject::Work)
        .operation("RespawnPos", &StandFallingSpikedObject::RespawnPos)
        .operation("IOnStopMovingOn", &StandFallingSpikedObject::IOnStopMovingOn)
        .operation("IOnStopMovingOff", &StandFallingSpikedObject::IOnStopMovingOff);
}

void registerGivingWay(rt::TypeRegistry& r) {
    // Bridge::fall passes the string "RespawnPos" to invoke(), so the two spellings must agree.
    // Bridge.h names the `respawnType` values in enumerator order (0 is PlayerDead, 1 is
    // AfterTime); reordering one list means reordering the other.
    r.add<Bridge>("Bridge")
        .field("respawnType", &Bridge::respawnType)
        .field("delayRespawn", &Bridge::delayRespawn)
        .field("delayFalling", &Bridge::delayFalling)
        .field("soundBridge", &Bridge::soundBridge)
        .field("isWorking", &Bridge::isWorking)
        .field("oriPos", &Bridge::oriPos)
        .operation("Work", &Bridge::Work)
        .operation("RespawnPos", &Bridge::RespawnPos);
    // `GoBack` is spelled as crumble() hands it to invoke(). `spriteRen` and `col` have no entry,
    // as start() finds them on the entity.
    r.add<DestroyPlatform>("DestroyPlatform")
        .field("crackedImage", &DestroyPlatform::crackedImage)
        .field("timeLive", &DestroyPlatform::timeLive)
        .field("destroyFX", &DestroyPlatform::destroyFX)
        .field("smokeFX", &DestroyPlatform::smokeFX)
        .field("contactSound", &DestroyPlatform::contactSound)
        .field("isWorking", &DestroyPlatform::isWorking)
        .field("goBackIn", &DestroyPlatform::goBackIn)
        .field("oriSprite", &DestroyPlatform::oriSprite)
        .operation("GoBack", &DestroyPlatform::GoBack);
    // `timer` and `current` are entered, but start() sets them to `showTime` and 0, so values
    // given before it are lost.
    r.add<ShowHidePlatformer>("ShowHidePlatformer")
        .field("sound", &ShowHidePlatformer::sound)
        .field("platformers", &ShowHidePlatformer::platformers)
        .field("showTime", &ShowHidePlatformer::showTime)
        .field("timer", &ShowHidePlatformer::timer)
        .field("current", &ShowHidePlatformer::current)
        .field("ASource", &ShowHidePlatformer::ASource)
        .field("isStop", &ShowHidePlatformer::isStop)
        .operation("ShowPlatformer", &ShowHidePlatformer::ShowPlatformer);
}

void registerFallingBodies(rt::TypeRegistry& r) {
    // The private `startType_` has no entry: start() reads it from the body as it is then.
    r.add<FallingObj>("FallingObj")
        .field("originalPos", &FallingObj::originalPos)
        .field("isFalling", &FallingObj::isFalling);
    // `velocityXSmoothing` is carried from frame to frame by smoothDamp, so it belongs with
    // `velocity` as state.
    r.add<SimpleGravityObject>("SimpleGravityObject")
        .field("soundHit", &SimpleGravityObject::soundHit)
        .field("gravity", &SimpleGravityObject::gravity)
        .field("velocity", &SimpleGravityObject::velocity)
        .field("velocityXSmoothing", &SimpleGravityObject::velocityXSmoothing)
        .field("canBeHit", &SimpleGravityObject::canBeHit)
        .field("forceBeHit", &SimpleGravityObject::forceBeHit)
        .operation("AddForce", &SimpleGravityObject::AddForce)
        .operation("CheckBelow", &SimpleGravityObject::CheckBelow);
    r.add<RespawnObjGuard>("RespawnObjGuard").field("_cloneOwner", &RespawnObjGuard::_cloneOwner);
    // With `isWorked` already true, a landing does nothing: onCollisionEnter returns at once.
    r.add<SmartFallingStone>("SmartFallingStone")
        .field("torgeForce", &SmartFallingStone::torgeForce)
        .field("addForcePosition", &SmartFallingStone::addForcePosition)
        .field("isWorked", &SmartFallingStone::isWorked)
        .field("hitGroundFX", &SmartFallingStone::hitGroundFX)
        .field("soundHitGround", &SmartFallingStone::soundHitGround)
        .field("playEarthQuakeOnHit", &SmartFallingStone::playEarthQuakeOnHit)
        .field("_eqTime", &SmartFallingStone::_eqTime)
        .field("_eqSpeed", &SmartFallingStone::_eqSpeed)
        .field("_eqSize", &SmartFallingStone::_eqSize);
}

}  // namespace

void registerCollapseBehaviours(rt::TypeRegistry& r) {
    // No group names a type that another one adds, so their order among themselves does not
    // matter.
    registerFallingBlock(r);
    registerGivingWay(r);
    registerFallingBodies(r);
}
