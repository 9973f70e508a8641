#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"

namespace rt {
class Rigidbody2D;
}

/// A falling stone: its first landing throws dust, shakes the camera, thuds and pushes it over,
/// and then it is an ordinary body.
class SmartFallingStone final : public rt::Behaviour {
public:
    float torgeForce = 100;           ///< sideways force of the topple (newtons)
    rt::Vec2 addForcePosition{0, 0.5f};  ///< where it is pushed, from its position
    rt::TemplateRef hitGroundFX;      ///< pooled (optional)
    const rt::AudioClip* soundHitGround = nullptr;
    bool playEarthQuakeOnHit = true;
    float _eqTime = 0.1f, _eqSpeed = 60, _eqSize = 1;

    // Run-time state.
    rt::Rigidbody2D* rig = nullptr;
    bool isWorked = false;

    void start() override;
    void onCollisionEnter(const rt::Collision& collision) override;
};
