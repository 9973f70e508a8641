#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/Vector.h"

/// Parallax for a placed object: it moves by a share of what the main camera moved since start.
class FollowPlayerOffset final : public rt::Behaviour {
public:
    float speed = 1;           ///< percent of the camera's motion followed
    rt::Vec3 originalCamera;   ///< the camera's position at start
    rt::Vec3 originalThis;     ///< this entity's position at start
    rt::Vec3 newPos;           ///< where this frame put the entity

    void start() override;
    void update() override;
};
