/*
 * Binds the names of the switch types, their members and their callable operations to the C++
 * members, one helper for each group of related types. The strings are separate from the
 * identifiers: renaming a member leaves its string as it was, and changing a string changes the
 * name the registry knows. Run-time state is listed beside configuration, though several of those
 * values are overwritten when the behaviour starts.
 */
#include "world/switches/SwitchRegistration.h"

#include "runtime/core/TypeRegistry.h"
#include "world/switches/DarkRoomTrigger.h"
#include "world/switches/PressureSwitchEvent.h"
#include "world/switches/SetActiveObjInRange.h"
#include "world/switches/SetLayerFollowPlayer.h"
#include "world/switches/Spring.h"
#include "world/switches/Teleport.h"
#include "world/switches/TeleportPoint.h"
#include "world/switches/TheGate.h"
#include "world/switches/TruckleController.h"
#include "world/switches/TruckleTrigger.h"

namespace {

// `oriGatePos` is taken afresh in TheGate::awake whenever a gate is set, so a value given before
// that is lost. The private `broken_` is left out, since awake works it out from `gate`. OpenGate
// by itself only settles the lock and returns the answer; the rise belongs to the gate's own
// routine.
void registerGates(rt::TypeRegistry& r) {
    r.add<TheGate>("TheGate")
        .field("gate", &TheGate::gate)
        .field("speed", &TheGate::speed)
        .field("moveY", &TheGate::moveY)
        .field("checkingRadius", &TheGate::checkingRadius)
        .field("isLocked", &TheGate::isLocked)
        .field("buttonTrigger", &TheGate::buttonTrigger)
        .field("statusDoorSr", &TheGate::statusDoorSr)
        .field("lockedSprite", &TheGate::lockedSprite)
        .field("openImage", &TheGate::openImage)
        .field("soundOpen", &TheGate::soundOpen)
        .field("soundLocked", &TheGate::soundLocked)
        .field("soundUnlock", &TheGate::soundUnlock)
        .field("lockMessage", &TheGate::lockMessage)
        .field("unlockMessage", &TheGate::unlockMessage)
        .field("isOpening", &TheGate::isOpening)
        .field("oriGatePos", &TheGate::oriGatePos)
        .operation("OpenGate", &TheGate::OpenGate);
}

// `targetA` and `targetD` are worked out again from the target's position in
// PressureSwitchEvent::start, so the values to configure are `localActive` and `localDisactive`,
// which are offsets from that position.
void registerStandOn(rt::TypeRegistry& r) {
    r.add<PressureSwitchEvent>("PressureSwitchEvent")
        .field("moveTarget", &PressureSwitchEvent::moveTarget)
        .field("target", &PressureSwitchEvent::target)
        .field("localActive", &PressureSwitchEvent::localActive)
        .field("localDisactive", &PressureSwitchEvent::localDisactive)
        .field("targetA", &PressureSwitchEvent::targetA)
        .field("targetD", &PressureSwitchEvent::targetD)
        .field("moveSpeedA", &PressureSwitchEvent::moveSpeedA)
        .field("moveSpeedD", &PressureSwitchEvent::moveSpeedD)
        .field("movingTarget", &PressureSwitchEvent::movingTarget)
        .field("movePercent", &PressureSwitchEvent::movePercent)
        .field("targetObject", &PressureSwitchEvent::targetObject)
        .field("eventOnMessage", &PressureSwitchEvent::eventOnMessage)
        .field("eventOffMessage", &PressureSwitchEvent::eventOffMessage)
        .field("soundOn", &PressureSwitchEvent::soundOn)
        .field("soundOff", &PressureSwitchEvent::soundOff)
        .field("anim", &PressureSwitchEvent::anim)
        .field("state", &PressureSwitchEvent::state);
    // Push is callable by name, which skips the test in StandOnEvent that the character is the one
    // on the pad.
    r.add<Spring>("Spring")
        .field("pushUp", &Spring::pushUp)
        .field("soundEffect", &Spring::soundEffect)
        .field("centerOffset", &Spring::centerOffset)
        .field("soundEffectVolume", &Spring::soundEffectVolume)
        .field("anim", &Spring::anim)
        .operation("Push", &Spring::Push);
}

// Only the character's way through is an operation; TeleportObj, which also needs the object to
// send, is left to C++ callers.
void registerTeleports(rt::TypeRegistry& r) {
    r.add<Teleport>("Teleport")
        .field("position1", &Teleport::position1)
        .field("position2", &Teleport::position2)
        .field("teleportTimer", &Teleport::teleportTimer)
        .field("sound", &Teleport::sound)
        .field("lastObj", &Teleport::lastObj)
        .operation("TeleportPlayer", &Teleport::TeleportPlayer);
    // "Teleport" is here the name of a field, the reference to the pair's entity, and not the type
    // of the same name registered above.
    r.add<TeleportPoint>("TeleportPoint").field("Teleport", &TeleportPoint::Teleport);
}

void registerRooms(rt::TypeRegistry& r) {
    r.add<DarkRoomTrigger>("DarkRoomTrigger")
        .field("type", &DarkRoomTrigger::type)
        .field("overPlayer", &DarkRoomTrigger::overPlayer)
        .field("oriColor", &DarkRoomTrigger::oriColor);
    // "CheckDistance" is also the string the class passes to invokeRepeating and cancelInvoke, so
    // a rename has to cover those calls as well.
    r.add<SetActiveObjInRange>("SetActiveObjInRange")
        .field("distanceActiveContainer", &SetActiveObjInRange::distanceActiveContainer)
        .field("listObj", &SetActiveObjInRange::listObj)
        .operation("CheckDistance", &SetActiveObjInRange::CheckDistance);
    // Has no fields: its lists hold raw renderer pointers and are rebuilt from the entity's
    // descendants at each start.
    r.add<SetLayerFollowPlayer>("SetLayerFollowPlayer");
}

// The two original points are read from the platforms in TruckleController::start when both are
// set, replacing earlier values.
void registerPulley(rt::TypeRegistry& r) {
    r.add<TruckleController>("TruckleController")
        .field("firstPlatform", &TruckleController::firstPlatform)
        .field("secondPlatform", &TruckleController::secondPlatform)
        .field("limitLeftPoint", &TruckleController::limitLeftPoint)
        .field("limitRightPoint", &TruckleController::limitRightPoint)
        .field("speedHasPlayer", &TruckleController::speedHasPlayer)
        .field("speedNoPlayer", &TruckleController::speedNoPlayer)
        .field("originalLeftPoint", &TruckleController::originalLeftPoint)
        .field("originalRightPoint", &TruckleController::originalRightPoint)
        .field("isPlayerStand", &TruckleController::isPlayerStand)
        .field("isPlayerStandOnRight", &TruckleController::isPlayerStandOnRight)
        .field("isLimited", &TruckleController::isLimited)
        .field("isObjectStandingOn", &TruckleController::isObjectStandingOn)
        .operation("PlayerLeave", &TruckleController::PlayerLeave);
    // `detected` is the last answer the trigger acted on. Setting it from outside makes the next
    // equal answer look like no change, and the pulley isn't told.
    r.add<TruckleTrigger>("TruckleTrigger")
        .field("detectLayer", &TruckleTrigger::detectLayer)
        .field("pos", &TruckleTrigger::pos)
        .field("truckleController", &TruckleTrigger::truckleController)
        .field("checkSize", &TruckleTrigger::checkSize)
        .field("offset", &TruckleTrigger::offset)
        .field("detected", &TruckleTrigger::detected);
}

}  // namespace

// The helpers are local to this file, so a new group takes effect only once it is called from
// here.
void registerSwitchBehaviours() {
    rt::TypeRegistry& r = rt::TypeRegistry::global();
    registerGates(r);
    registerStandOn(r);
    registerTeleports(r);
    registerRooms(r);
    registerPulley(r);
}
