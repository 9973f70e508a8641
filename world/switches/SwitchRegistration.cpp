#include "world/switches/SwitchRegistration.h"

#include "runtime/core/TypeRegistry.h"
#include "world/switches/TheGate.h"

namespace {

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

}  // namespace

void registerSwitchBehaviours() {
    rt::TypeRegistry& r = rt::TypeRegistry::global();
    registerGates(r);
}
