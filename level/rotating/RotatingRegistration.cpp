/*
 * Binds each behaviour's type name, and the names of its fields, to the C++ class and its member
 * pointers in the global type registry. The one public function hands that registry to three
 * helpers, grouped by what the behaviours do. A field's value type follows from its member
 * pointer, so enums go by their `EnumNames` and the probe's result by its own `FieldCodec`. A new
 * behaviour in this directory needs its header included here and an add() in one of the helpers.
 */
#include "level/rotating/RotatingRegistration.h"

#include "level/rotating/AutoRotate.h"
#include "level/rotating/AutoRotateStep.h"
#include "level/rotating/DrawLineHelper.h"
#include "level/rotating/RayCastCheckCollision.h"
#include "level/rotating/RotateAround.h"
#include "level/rotating/RotateObjController.h"
#include "level/rotating/SmartDamageObject.h"
#include "level/rotating/SmartRotationObject.h"
#include "runtime/core/TypeRegistry.h"

namespace {

// Behaviours that answer to TakeDamage(). Run-time fields are registered beside the configured
// ones, so what start() does with them matters when a value is set from outside.
void registerReactive(rt::TypeRegistry& r) {
    // A `currentHealth` set through the registry lasts only until start(), which copies `health`
    // over it; `isDead` is not reset there.
    r.add<SmartDamageObject>("SmartDamageObject")
        .field("canBeHit", &SmartDamageObject::canBeHit)
        .field("HurtEffect", &SmartDamageObject::HurtEffect)
        .field("DestroyEffect", &SmartDamageObject::DestroyEffect)
        .field("health", &SmartDamageObject::health)
        .field("hurtSound", &SmartDamageObject::hurtSound)
        .field("deadSound", &SmartDamageObject::deadSound)
        .field("currentHealth", &SmartDamageObject::currentHealth)
        .field("isDead", &SmartDamageObject::isDead);
    // `anim` and `target` may stay unset, in which case the behaviour falls back on its own
    // entity.
    r.add<RotateObjController>("RotateObjController")
        .field("anim", &RotateObjController::anim)
        .field("angleStep", &RotateObjController::angleStep)
        .field("target", &RotateObjController::target)
        .field("speedRotate", &RotateObjController::speedRotate)
        .field("isRotating", &RotateObjController::isRotating);
    // `lineRen` is left out because start() finds or adds the renderer itself. The swing's state
    // (`from`, `to`, `percentBetweenWaypoints`, `isWorking`) is overwritten by start() for an
    // `AutoRotate` pendulum, but kept for a `HitToRotate` one until a hit starts it.
    r.add<SmartRotationObject>("SmartRotationObject")
        .field("soundHit", &SmartRotationObject::soundHit)
        .field("startAction", &SmartRotationObject::startAction)
        .field("startDirection", &SmartRotationObject::startDirection)
        .field("disableColliderWhenWork", &SmartRotationObject::disableColliderWhenWork)
        .field("angle", &SmartRotationObject::angle)
        .field("speed", &SmartRotationObject::speed)
        .field("easeAmount", &SmartRotationObject::easeAmount)
        .field("drawLine", &SmartRotationObject::drawLine)
        .field("objectLocalWaypoints", &SmartRotationObject::objectLocalWaypoints)
        .field("lineWidth", &SmartRotationObject::lineWidth)
        .field("lineMat", &SmartRotationObject::lineMat)
        .field("offsetLineZ", &SmartRotationObject::offsetLineZ)
        .field("from", &SmartRotationObject::from)
        .field("to", &SmartRotationObject::to)
        .field("percentBetweenWaypoints", &SmartRotationObject::percentBetweenWaypoints)
        .field("isWorking", &SmartRotationObject::isWorking);
}

// Behaviours that turn without being hit. Their `speed` fields differ in unit: degrees per frame
// for `RotateAround`, degrees per second for `AutoRotate`, and a fraction of a step per second for
// `speedRotate`.
void registerRotators(rt::TypeRegistry& r) {
    r.add<RotateAround>("RotateAround").field("rotateType", &RotateAround::rotateType).field("speed", &RotateAround::speed);
    r.add<AutoRotate>("AutoRotate").field("speed", &AutoRotate::speed);
    r.add<AutoRotateStep>("AutoRotateStep")
        .field("delayOnStart", &AutoRotateStep::delayOnStart)
        .field("rate", &AutoRotateStep::rate)
        .field("angleStep", &AutoRotateStep::angleStep)
        .field("target", &AutoRotateStep::target)
        .field("speedRotate", &AutoRotateStep::speedRotate);
}

void registerHelpers(rt::TypeRegistry& r) {
    // `State` is a struct, so it goes through the codec defined beside the probe; the first probe
    // replaces whatever was set.
    r.add<RayCastCheckCollision>("RayCastCheckCollision")
        .field("RaycastPoint", &RayCastCheckCollision::RaycastPoint)
        .field("CollisionMask", &RayCastCheckCollision::CollisionMask)
        .field("rayLengthLeft", &RayCastCheckCollision::rayLengthLeft)
        .field("rayLengthRight", &RayCastCheckCollision::rayLengthRight)
        .field("rayLengthBottom", &RayCastCheckCollision::rayLengthBottom)
        .field("rayBottomRange", &RayCastCheckCollision::rayBottomRange)
        .field("State", &RayCastCheckCollision::State);
    // `lineRen` is again left out, being looked up in start(). `objectLocalWaypoints` is replaced
    // there when `Paths` is set.
    r.add<DrawLineHelper>("DrawLineHelper")
        .field("Paths", &DrawLineHelper::Paths)
        .field("objectLocalWaypoints", &DrawLineHelper::objectLocalWaypoints)
        .field("localWaypoints", &DrawLineHelper::localWaypoints)
        .field("drawLine", &DrawLineHelper::drawLine)
        .field("lineWidth", &DrawLineHelper::lineWidth)
        .field("lineMat", &DrawLineHelper::lineMat)
        .field("updateOnPlay", &DrawLineHelper::updateOnPlay);
}

}  // namespace

// Works on the one global registry, so it has to run before anything looks these types up by name.
void registerRotatingBehaviours() {
    rt::TypeRegistry& r = rt::TypeRegistry::global();
    registerReactive(r);
    registerRotators(r);
    registerHelpers(r);
}
