#pragma once
#include "runtime/core/Behaviour.h"

class ScrollingSpriteRenderer;

/// Keeps the water's picture flowing sideways at a steady rate.
class WaterScrollingEffect final : public rt::Behaviour {
public:
    float speed = 0;                           ///< texture widths per game second
    ScrollingSpriteRenderer* water = nullptr;  ///< the renderer on this entity

    void awake() override;
    void update() override;
};
