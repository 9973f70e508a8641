#pragma once
#include <cstdint>

#include "runtime/core/Affine.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Vector.h"

namespace rt {

class Physics;
class Rigidbody2D;

/// An axis-aligned box in world units.
struct Bounds2D {
    Vec2 min{};
    Vec2 max{};
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// Receives the shapes a collider is made of, in the frame of the body that carries them.
class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    /// A convex polygon of 3 to 8 points.
    virtual void polygon(const Vec2* points, int count) = 0;
    virtual void circle(Vec2 center, float radius) = 0;
    /// A two-sided segment.
    virtual void edge(Vec2 a, Vec2 b) = 0;
};

/// The base of every collider behaviour. A collider follows its entity's transform: on the rigid
/// body of its entity or nearest ancestor when there is one, else on a static body of its own that
/// the physics step moves wherever the game put the entity. A hit leads back to the entity (and so
/// to its behaviours) through entity().
class Collider : public Behaviour {
public:
    Vec2 offset{};          ///< shape centre in the entity's local units
    bool isTrigger = false; ///< reports overlaps instead of colliding

    /// World box around the shapes where the last physics sync placed them (the entity's position
    /// while the collider is not in a physics world).
    Bounds2D bounds() const;
    /// The rigid body carrying this collider, or null.
    Rigidbody2D* attachedRigidbody() const;
    /// Rebuilds the shapes from the fields; call after changing them at run time.
    void refresh();
    /// Switches between trigger and solid at run time.
    void setTrigger(bool trigger);

    void onEnable() override;
    void onDisable() override;

    /// Emits the shapes; `toBody` maps the entity's local plane to the carrying body's frame.
    virtual void buildShapes(const Affine& toBody, ShapeSink& sink) const = 0;

private:
    friend class Physics;
    Physics* physics_ = nullptr;  // set while registered
    uint32_t slot_ = 0;
};

}  // namespace rt
