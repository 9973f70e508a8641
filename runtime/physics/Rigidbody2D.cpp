/*
 * Passes motion calls on to a Box2D body while one exists and otherwise falls back to stored
 * values or does nothing. Nothing here assigns body_ or physics_: onEnable hands the object to
 * Physics, a friend of the class, and onDisable asks for its removal. Both pointers can be null,
 * so they are tested before use.
 */
#include "runtime/physics/Rigidbody2D.h"

#include <numbers>

#include <box2d/b2_body.h>

#include "runtime/core/Entity.h"
#include "runtime/physics/Physics.h"

namespace rt {
namespace {
// Degrees per radian. Box2D turns in radians, so 180 degrees per second is passed on as about
// 3.14.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
}  // namespace

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
    // The copy is kept even with a body, but velocity() then reads the body, whose speed the
    // solver changes.
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(toB2(v));
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kDegrees : angularVelocity_; }

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond / kDegrees);
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    // Without a body the force is dropped, not saved for later. The true argument below wakes a
    // sleeping body, which would otherwise ignore the push.
    if (!body_ || bodyType != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force) body_->ApplyForceToCenter(toB2(force), true);
    else body_->ApplyLinearImpulseToCenter(toB2(force), true);
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 point, ForceMode2D mode) {
    if (!body_ || bodyType != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force) body_->ApplyForce(toB2(force), toB2(point), true);
    else body_->ApplyLinearImpulse(toB2(force), toB2(point), true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    if (!body_ || bodyType != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force) body_->ApplyTorque(torque, true);
    else body_->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    bodyType = type;
    if (body_) physics_->applyBodySettings(*this);
}

void Rigidbody2D::applySettings() {
    if (body_) physics_->applyBodySettings(*this);
}

// Without a body this is false, so false does not prove that anything is being simulated.
bool Rigidbody2D::isSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody2D::sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::wakeUp() {
    if (body_) body_->SetAwake(true);
}

Vec2 Rigidbody2D::position() const {
    if (!body_) return entity().position().xy();
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::onEnable() {
    if (Physics* p = Physics::find(*this, "Rigidbody2D")) p->addBody(*this);
}

void Rigidbody2D::onDisable() {
    // Physics::find may have returned null in onEnable, and then there is nothing to remove.
    if (physics_) physics_->removeBody(*this);
}

}  // namespace rt
