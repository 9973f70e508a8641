#pragma once
#include <vector>

#include "runtime/core/Color.h"
#include "runtime/core/Random.h"
#include "runtime/core/Vector.h"
#include "runtime/render/Drawable.h"
#include "runtime/render/Sprite.h"

namespace rt {

/// Simple particles: emitted at `rate` per game second while `emitting` (plus `burst` at once when
/// played), flying from the entity at `speed` within `spreadAngle` degrees of `direction`, pulled
/// down by `gravity`, fading from `startColor` to `endColor` and `startSize` to `endSize` over
/// `lifetime`. A fixed pool of `maxParticles`: no allocation while it runs.
class ParticleEmitter : public Drawable {
public:
    bool emitting = true;
    bool playOnAwake = true;
    float rate = 10;          ///< particles per second
    int burst = 0;            ///< particles at once on Play
    float lifetime = 1;       ///< seconds
    float speed = 2;          ///< world units per second
    Vec2 direction{0, 1};
    float spreadAngle = 360;  ///< degrees around direction
    float gravity = 0;        ///< world units per second squared, downwards
    Color startColor;
    Color endColor = Color::white().withAlpha(0);
    float startSize = 0.2f, endSize = 0.2f;  ///< world units
    int maxParticles = 100;
    Sprite sprite;            ///< none draws squares

    /// Starts emitting (and fires the burst).
    void Play();
    /// Stops emitting; live particles finish their lives.
    void Stop();
    /// Emits `count` particles now.
    void Emit(int count);
    /// Removes every live particle.
    void Clear() { alive_ = 0; }
    int particleCount() const { return alive_; }

    void awake() override;
    void update() override;
    void draw(RenderContext& context) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life;
    };
    std::vector<Particle> pool_;
    int alive_ = 0;
    float toEmit_ = 0;  // fraction of a particle carried between frames
    Random random_;
};

}  // namespace rt
