#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/render/ScreenShake.h"

namespace rt {
class Camera;
}

/// One screen shake on the camera of its entity: the picture is drawn through a wave distortion
/// until `Duration` game seconds have passed, then the shake disables itself until it is restarted.
/// Several can run at once; their distortions add up.
class CameraPlay_Shake final : public rt::Behaviour {
public:
    float TimeX = 1;       ///< the distortion's running time, seconds; back to 0 above 100
    float Value = 0.5f;
    float Size = 1;        ///< amplitude, 0.008 of the picture per unit
    float Duration = 1;    ///< seconds
    float Timer = 1;       ///< share of the duration gone, 0..1
    float Speed = 15;      ///< wave speed
    rt::ScreenShake SCMaterial;  ///< the distortion's inputs as the renderer reads them

    /// Sets a new shake going from its start (call, then enable).
    void Restart(float duration, float speed, float size);

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    void applyToMaterial();

    rt::Camera* camera_ = nullptr;
    bool ended_ = false;
};
