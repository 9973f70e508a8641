#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// Parallax: slides the pictures of up to three layers as the camera (or another target) moves
/// sideways, each at its own rate, so far layers seem to move slower than near ones.
class BackGroundController final : public rt::Behaviour {
public:
    rt::EntityRef Background;   ///< entities with a ScrollingSpriteRenderer
    rt::EntityRef Midground;
    rt::EntityRef Forceground;
    float speedBG = 0;          ///< texture widths per unit the target moves
    float speedMG = 0;
    float speedFG = 0;
    rt::EntityRef target;       ///< the main camera when unset
    float startPosX = 0;        ///< the target's x at start

    void start() override;
    void update() override;
};
