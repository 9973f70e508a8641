/*
 * Forwards a collider's requests to the physics world it is registered with. While physics_ is
 * null, bounds falls back to the entity's position, attachedRigidbody gives null and refresh does
 * nothing.
 */
#include "runtime/physics/Collider.h"

#include "runtime/core/Entity.h"
#include "runtime/physics/Collision.h"
#include "runtime/physics/Physics.h"

namespace rt {

Entity& Collision::entity() const { return collider->entity(); }

Bounds2D Collider::bounds() const {
    if (physics_) return physics_->bounds(*this);
    const Vec2 p = entity().position().xy();
    return {p, p};
}

Rigidbody2D* Collider::attachedRigidbody() const { return physics_ ? physics_->host(*this) : nullptr; }

void Collider::refresh() {
    if (physics_) physics_->rebuild(*this);
}

void Collider::setTrigger(bool trigger) {
    // Set before the refresh, because fixtures take their sensor flag when they are created.
    isTrigger = trigger;
    refresh();
}

void Collider::onEnable() {
    if (Physics* p = Physics::find(*this, "Collider")) p->addCollider(*this);
}

void Collider::onDisable() {
    if (physics_) physics_->removeCollider(*this);
}

}  // namespace rt
