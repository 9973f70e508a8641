#pragma once
#include <array>

#include "runtime/core/Vector.h"

namespace rt {

class Collider;
class Entity;

/// A solid contact as seen by one side: passed to onCollisionEnter/Exit of the behaviours of the
/// entity that owns `ownCollider`. Exit carries no contact points.
struct Collision {
    Collider* collider = nullptr;     ///< the other collider
    Collider* ownCollider = nullptr;  ///< this side's collider
    std::array<Vec2, 2> points{};     ///< contact points in world units
    int pointCount = 0;
    Vec2 normal{};                    ///< unit, pointing from the other collider toward this one
    Vec2 relativeVelocity{};          ///< the other body's velocity minus this one's at the contact

    Entity& entity() const;           ///< the other collider's entity
};

}  // namespace rt
