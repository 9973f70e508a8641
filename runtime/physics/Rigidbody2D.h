#pragma once
#include <array>

#include "runtime/core/Affine.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Vector.h"

class b2Body;

namespace rt {

class Physics;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

template <> struct EnumNames<RigidbodyType2D> {
    static constexpr std::array names{"Dynamic", "Kinematic", "Static"};
};

/// A body the solver moves (Dynamic), that moves only by its velocity (Kinematic), or that never
/// moves by itself (Static). It carries the colliders of its entity and of descendants without a
/// body of their own, and writes its position and z rotation back to the entity after each physics
/// step; a transform the game sets in between teleports it. Velocities are world units per second;
/// angular ones degrees per second.
class Rigidbody2D final : public Behaviour {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    float mass = 1;               ///< kilograms, whatever the collider sizes
    bool freezeRotation = false;
    float linearDrag = 0;         ///< velocity damping per second
    float angularDrag = 0.05f;
    bool startAwake = true;

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// Force mode spreads `force` (newtons) over the next physics step: Δv = force / mass × step.
    /// Impulse mode changes the velocity at once: Δv = impulse / mass.
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// As addForce, applied at a world point: off the centre of mass it also turns the body.
    void addForceAtPosition(Vec2 force, Vec2 point, ForceMode2D mode = ForceMode2D::Force);
    /// As addForce, about the centre of mass (newton-metres; impulse mode newton-metre-seconds).
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// Switches the body type at run time; velocities carry over.
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void setKinematic(bool kinematic) { setBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    /// Applies gravityScale, mass, freezeRotation and the drags after they changed at run time.
    void applySettings();
    bool isSleeping() const;
    void sleep();
    void wakeUp();
    /// The body's position in world units (the entity's while no physics world carries it).
    Vec2 position() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics;
    Physics* physics_ = nullptr;
    b2Body* body_ = nullptr;
    Affine synced_{};        // the entity's world map as the last sync left it
    Vec2 velocity_{};        // kept while there is no body
    float angularVelocity_ = 0;
};

}  // namespace rt
