#pragma once

namespace rt {

/// Registers every physics behaviour with its fields: BoxCollider2D, CircleCollider2D,
/// PolygonCollider2D, EdgeCollider2D, Rigidbody2D, SpringJoint2D.
void registerPhysicsBehaviours();

}  // namespace rt
