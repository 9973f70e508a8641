#pragma once
#include "runtime/core/Vector.h"
#include "session/BulletFeature.h"

namespace rt {
class Entity;
}

/// A target that also feels what kind of bullet hit it (an explosive one blows it apart, a
/// shocking one shocks it). Bullets prefer this to ICanTakeDamage where both exist.
class ICanTakeBulletDamage {
public:
    virtual ~ICanTakeBulletDamage() = default;
    virtual void TakeDamage(float damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec2 hitPosition,
                            BulletFeature bulletType) = 0;
};
