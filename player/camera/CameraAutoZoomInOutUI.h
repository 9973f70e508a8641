#pragma once
#include "runtime/core/Behaviour.h"

namespace rt {
class Camera;
}

/// A menu camera that breathes: its size grows from minSize to maxSize and back, for ever.
class CameraAutoZoomInOutUI final : public rt::Behaviour {
public:
    float speed = 1;              ///< one way takes 1 / speed game seconds
    float minSize = 4;            ///< half view heights, units
    float maxSize = 5;
    rt::Camera* camera = nullptr; ///< the camera on this entity

    void start() override;

private:
    rt::Routine breathe();
    rt::Routine zoom(float from, float to);
};
