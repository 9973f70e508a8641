#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/Color.h"
#include "runtime/core/Vector.h"

namespace rt {
class Collider;
class Rigidbody2D;
class SpriteRenderer;
}

/// One piece of a broken block: flung out spinning, it passes through everything for a moment,
/// then falls and bounces like a solid, and fades out at the end of its life.
class BlockDestroyEffect final : public rt::Behaviour {
public:
    // Configured.
    rt::Vec2 forceMin, forceMax;   ///< range of the launch velocity, units per second
    float torqueMin = 100;         ///< range of the spin given at launch
    float torqueMax = 1000;
    float timeToLive = 2;          ///< game seconds before it starts to fade
    float alpha = 1;
    float delayToCollision = 0.1f; ///< game seconds before it collides

    // Run-time state.
    rt::Rigidbody2D* rig = nullptr;
    rt::Collider* col = nullptr;
    rt::SpriteRenderer* rend = nullptr;
    rt::Color color;               ///< the renderer's colour when it was made

    void awake() override;
    void update() override;

private:
    void fade();
};
