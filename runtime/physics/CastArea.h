#pragma once
#include <vector>

#include <box2d/b2_collision.h>

#include "runtime/core/Layers.h"
#include "runtime/core/Vector.h"
#include "runtime/physics/RaycastHit.h"

class b2Fixture;

namespace rt {

class Collider;
class Entity;
class Physics;
struct Bounds2D;

/// The colliders around an area, gathered once for the many short rays cast inside it (a mover's
/// probes): each ray is then tested against this short list instead of the broad phase. A ray
/// that leaves the area is cast through Physics as usual, so the hits are the same either way.
/// Valid until the colliders move (the next physics sync): gather again for every move.
class CastArea {
public:
    CastArea();

    /// Gathers the colliders on `mask` whose boxes meet `area`, leaving out those of `ignore`.
    void gather(Physics& physics, const Bounds2D& area, LayerMask mask, const Entity* ignore);
    /// Forgets the colliders: until the next gather, nothing is cast.
    void clear();
    bool gathered() const { return physics_ != nullptr; }

    /// As Physics::raycastAll with the gathered mask, without `ignore`'s colliders.
    int raycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit>& out);

private:
    struct Candidate {
        b2AABB box;
        const b2Fixture* fixture;
        Collider* collider;
    };
    bool inside(Vec2 p) const;

    Physics* physics_ = nullptr;
    b2AABB area_{};
    LayerMask mask_;
    const Entity* ignore_ = nullptr;
    std::vector<Candidate> candidates_;
};

}  // namespace rt
