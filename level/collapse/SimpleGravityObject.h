#pragma once
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Vector.h"
#include "session/ICanTakeDamage.h"

class Controller2D;

/// A crate that falls under its own gravity through its Controller2D, slides to a stop, is knocked
/// away from whatever hits it, and presses what it lands on (switches, bridges).
class SimpleGravityObject final : public rt::Behaviour, public ICanTakeDamage {
public:
    const rt::AudioClip* soundHit = nullptr;
    float gravity = 35;               ///< units per second squared
    bool canBeHit = true;
    rt::Vec2 forceBeHit{2, 0};        ///< speed given by a hit, away from the hitter (units per second)

    // Run-time state.
    rt::Vec3 velocity;                ///< units per second
    float velocityXSmoothing = 0;
    Controller2D* controller = nullptr;

    void start() override;
    void update() override;
    void lateUpdate() override;

    /// Sets the velocity (units per second).
    void AddForce(rt::Vec2 force);
    /// Knocked away from `instigator`; the damage is ignored.
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;
    /// Tells each thing it rests on that it stands there.
    void CheckBelow();

private:
    std::vector<rt::Entity*> told_;  // what this frame's check told already
};
