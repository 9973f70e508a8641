#include "level/collapse/FallingObj.h"

#include "runtime/core/Entity.h"
#include "runtime/physics/Rigidbody2D.h"

void FallingObj::start() {
    originalPos = entity().position().xy();
    rig = entity().get<rt::Rigidbody2D>();
    if (rig) startType_ = rig->bodyType;
}

void FallingObj::IOnRespawn() {
    entity().setPosition(rt::Vec3(originalPos, 0));
    entity().setEulerAngles({0, 0, 0});
    if (!rig) return;
    rig->setVelocity({0, 0});
    rig->setAngularVelocity(0);
    // As it was laid: a body held for good after the first respawn would never fall again.
    rig->setBodyType(startType_);
}

void FallingObj::IOnStopMovingOn() {
    if (!rig) return;
    isFalling = rig->velocity().y != 0;
    rig->setKinematic(true);
    rig->setVelocity({0, 0});
}

void FallingObj::IOnStopMovingOff() {
    if (rig && isFalling) rig->setKinematic(false);
}
