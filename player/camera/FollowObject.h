#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"

/// Keeps this entity at an offset from another one (the main camera by default), on either axis.
class FollowObject final : public rt::Behaviour {
public:
    rt::EntityRef target;  ///< the main camera when unset
    rt::Vec2 offset;
    bool followX = true;
    bool followY = true;

    /// Follows `newTarget` from now on.
    void Init(rt::Entity* newTarget) { target = newTarget; }

    void start() override;
    void update() override;
};
