#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/Vector.h"
#include "runtime/physics/Rigidbody2D.h"
#include "session/IListener.h"

/// A physics body that falls where the level lets it, and is put back, still and as it was laid,
/// when the character respawns.
class FallingObj final : public rt::Behaviour, public IListener {
public:
    // Run-time state.
    rt::Vec2 originalPos;
    rt::Rigidbody2D* rig = nullptr;
    bool isFalling = false;  ///< it was falling when stopped

    void start() override;

    /// Back at its start, not moving, with the body type it started with.
    void IOnRespawn() override;
    /// Held where it is.
    void IOnStopMovingOn() override;
    /// Falls on again if it was falling when held.
    void IOnStopMovingOff() override;

private:
    rt::RigidbodyType2D startType_ = rt::RigidbodyType2D::Dynamic;
};
