/*
 * Makes the physics components known to the global TypeRegistry by tying text names to member
 * pointers. Each add returns a builder, and the chained calls attach fields and operations to that
 * type. The strings are separate from the C++ identifiers, so renaming a member leaves its
 * registered name as it was.
 */
#include "runtime/physics/PhysicsRegistration.h"

#include "runtime/core/TypeRegistry.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/CircleCollider2D.h"
#include "runtime/physics/EdgeCollider2D.h"
#include "runtime/physics/PolygonCollider2D.h"
#include "runtime/physics/Rigidbody2D.h"
#include "runtime/physics/SpringJoint2D.h"

namespace rt {
namespace {

// Registers the two fields the colliders share, then returns the builder so the caller can chain
// the shape's own field. T must derive from Collider for these member pointers to fit.
template <class T> TypeBuilder<T> addCollider(const char* name) {
    auto b = TypeRegistry::global().add<T>(name);
    b.field("offset", &Collider::offset).field("isTrigger", &Collider::isTrigger);
    return b;
}

}  // namespace

void registerPhysicsBehaviours() {
    auto& r = TypeRegistry::global();
    addCollider<BoxCollider2D>("BoxCollider2D").field("size", &BoxCollider2D::size);
    addCollider<CircleCollider2D>("CircleCollider2D").field("radius", &CircleCollider2D::radius);
    addCollider<PolygonCollider2D>("PolygonCollider2D").field("points", &PolygonCollider2D::points);
    addCollider<EdgeCollider2D>("EdgeCollider2D").field("points", &EdgeCollider2D::points);
    // The one type here with operations: methods registered by name beside the data fields.
    r.add<Rigidbody2D>("Rigidbody2D")
        .field("bodyType", &Rigidbody2D::bodyType)
        .field("gravityScale", &Rigidbody2D::gravityScale)
        .field("mass", &Rigidbody2D::mass)
        .field("freezeRotation", &Rigidbody2D::freezeRotation)
        .field("linearDrag", &Rigidbody2D::linearDrag)
        .field("angularDrag", &Rigidbody2D::angularDrag)
        .field("startAwake", &Rigidbody2D::startAwake)
        .operation("WakeUp", &Rigidbody2D::wakeUp)
        .operation("Sleep", &Rigidbody2D::sleep);
    r.add<SpringJoint2D>("SpringJoint2D")
        .field("connectedBody", &SpringJoint2D::connectedBody)
        .field("anchor", &SpringJoint2D::anchor)
        .field("connectedAnchor", &SpringJoint2D::connectedAnchor)
        .field("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance)
        .field("distance", &SpringJoint2D::distance)
        .field("frequency", &SpringJoint2D::frequency)
        .field("dampingRatio", &SpringJoint2D::dampingRatio);
}

}  // namespace rt
