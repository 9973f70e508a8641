#include "player/camera/CameraPlay.h"

#include "player/camera/CameraPlay_Shake.h"
#include "runtime/core/Entity.h"
#include "runtime/render/Camera.h"

rt::Camera* CameraPlay::CurrentCamera = nullptr;

void CameraPlay::EarthQuakeShake(float duration, float Speed, float Size) {
    // The main camera is looked up at each call rather than kept: only a CameraPlay, which hears of
    // its camera going, may keep one.
    rt::Camera* camera = CurrentCamera ? CurrentCamera : rt::Camera::main();
    if (!camera) return;
    // A finished shake waits disabled on the camera and is used again: quakes allocate nothing.
    for (const auto& behaviour : camera->entity().behaviours())
        if (auto* idle = behaviour->as<CameraPlay_Shake>(); idle && !idle->enabled()) {
            idle->Restart(duration, Speed, Size);
            idle->setEnabled(true);
            return;
        }
    auto shake = rt::Behaviour::make<CameraPlay_Shake>();
    shake->Restart(duration, Speed, Size);
    camera->entity().adopt(std::move(shake));
}

void CameraPlay::awake() { CurrentCamera = entity().get<rt::Camera>(); }

void CameraPlay::onDestroy() {
    if (CurrentCamera && &CurrentCamera->entity() == &entity()) CurrentCamera = nullptr;
}
