#pragma once
#include "runtime/core/Vector.h"

namespace rt {
class Entity;
}

/// Anything that bullets, blows and blasts can hurt; callers look it up among the behaviours of the
/// entity whose collider they hit.
class ICanTakeDamage {
public:
    virtual ~ICanTakeDamage() = default;
    /// `force` pushes the target (world units); a zero `hitPoint` means no point was given.
    virtual void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) = 0;
};
