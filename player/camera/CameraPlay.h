#pragma once
#include "runtime/core/Behaviour.h"

namespace rt {
class Camera;
}

/// Screen shakes on the level camera. Sits on the camera's entity, which it makes the shaken one.
class CameraPlay final : public rt::Behaviour {
public:
    /// The camera shakes go to; the main camera while no CameraPlay set one.
    static rt::Camera* CurrentCamera;

    /// Shakes the screen for `duration` game seconds at wave speed `Speed` and amplitude `Size`;
    /// each call adds a shake of its own, running beside any others.
    static void EarthQuakeShake(float duration, float Speed, float Size);
    static void EarthQuakeShake(float duration, float Speed) { EarthQuakeShake(duration, Speed, 2); }
    static void EarthQuakeShake(float duration) { EarthQuakeShake(duration, 15, 2); }
    static void EarthQuakeShake() { EarthQuakeShake(1, 15, 2); }

    void awake() override;
    void onDestroy() override;
};
