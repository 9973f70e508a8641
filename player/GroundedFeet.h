#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/physics/RaycastHit.h"

class Controller2D;

/// Puts a character's feet (its entity's origin, where its sprite stands) on the ground under the
/// middle of its box. The box rests on its uphill corner on a slope, half its width times the
/// slope's tangent above the ground under its middle: the entity drops by that much and the box's
/// offset rises by as much, so the box stays where the mover put it. Runs after the character's move.
class GroundedFeet final : public rt::Behaviour {
public:
    void start() override;
    void lateUpdate() override;

    /// How far the feet are below the box's bottom now (world units).
    float drop() const { return drop_; }

private:
    /// The height of the box's bottom above the ground under its middle, or 0 off the ground.
    float gapUnderMiddle();
    void setDrop(float drop);

    Controller2D* controller_ = nullptr;
    float restOffsetY_ = 0;  // the box's offset with the feet at its bottom
    float drop_ = 0;
    std::vector<rt::RaycastHit> hits_;
};
