#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// A plain follow camera for screens without the level camera: eases towards a point just ahead
/// of its target.
class CameraController final : public rt::Behaviour {
public:
    rt::EntityRef target;    ///< the entity named "Character" when unset
    float trackingSpeed = 2; ///< a third of the share of the way covered per second

    void update() override;
};
