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
    auto shake = rt::Behaviour::make<CameraPlay_Shake>();
    shake->Speed = Speed;
    shake->Size = Size;
    shake->Duration = duration;
    camera->entity().adopt(std::move(shake));
}

void CameraPlay::awake() { CurrentCamera = entity().get<rt::Camera>(); }

void CameraPlay::onDestroy() {
    if (CurrentCamera && &CurrentCamera->entity() == &entity()) CurrentCamera = nullptr;
}
