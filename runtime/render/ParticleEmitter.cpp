/*
 * Simulates simple particles in a pool whose first alive_ entries are the live ones. Emit appends
 * behind them, update ages, moves and removes them, and draw only reads them. Both the burst from
 * Play and the steady rate in update go through Emit, so the pool's limit holds for both.
 */
#include "runtime/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/render/RenderContext.h"

namespace rt {

namespace {

// Each emitter has its own random stream: effects must not change the game's random sequence.
uint64_t nextSeed() {
    static uint64_t seed = 0x9E3779B97F4A7C15ull;
    // Counting up gives each awake call a different seed.
    return ++seed;
}

}  // namespace

void ParticleEmitter::awake() {
    // Seeding and sizing come first because Play emits its burst at once.
    random_.setSeed(nextSeed());
    pool_.resize(static_cast<size_t>(std::max(maxParticles, 0)));
    if (playOnAwake) Play();
    else emitting = false;
}

void ParticleEmitter::Play() {
    emitting = true;
    Emit(burst);
}

void ParticleEmitter::Stop() { emitting = false; }

void ParticleEmitter::Emit(int count) {
    // Follows a maxParticles changed at run time; alive_ is lowered too, or it would reach past a
    // shrunken pool.
    if (pool_.size() != static_cast<size_t>(std::max(maxParticles, 0))) {
        pool_.resize(static_cast<size_t>(std::max(maxParticles, 0)));
        alive_ = std::min(alive_, static_cast<int>(pool_.size()));
    }
    const Vec2 origin = entity().position().xy();
    const float base = std::atan2(direction.y, direction.x);
    for (int i = 0; i < count && alive_ < static_cast<int>(pool_.size()); ++i) {
        const float half = spreadAngle * 0.5f * std::numbers::pi_v<float> / 180.0f;
        const float angle = base + random_.range(-half, half);
        // Positions are in world space, so live particles do not follow the entity. The minimum
        // life keeps age / life in draw from dividing by zero.
        pool_[static_cast<size_t>(alive_++)] = {origin, Vec2(std::cos(angle), std::sin(angle)) * speed, 0, std::max(lifetime, 1e-3f)};
    }
}

void ParticleEmitter::update() {
    const float dt = time().deltaTime;
    for (int i = 0; i < alive_;) {
        Particle& p = pool_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.life) {
            // The last live particle fills the gap, and i stays put so that this one is updated as
            // well. Pool order is therefore not age order.
            p = pool_[static_cast<size_t>(--alive_)];
            continue;
        }
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    // Stopping ends only the emission; live particles have already been moved above and fly on
    // until they expire.
    if (!emitting) return;
    // The fraction is carried over: at rate 25 and steps of 0.1 s, 2.5 emits 2 and keeps 0.5, and
    // the next step reaches 3 and emits 3.
    toEmit_ += rate * dt;
    const int n = static_cast<int>(toEmit_);
    toEmit_ -= static_cast<float>(n);
    Emit(n);
}

void ParticleEmitter::draw(RenderContext& context) const {
    for (int i = 0; i < alive_; ++i) {
        const Particle& p = pool_[static_cast<size_t>(i)];
        const float t = p.age / p.life;
        // Size runs linearly over the life: from 1 to 0, a particle at half its life has size 0.5
        // and half 0.25.
        const float half = (startSize + (endSize - startSize) * t) * 0.5f;
        const RenderContext::Quad q{p.position + Vec2{-half, -half}, p.position + Vec2{half, -half}, p.position + Vec2{half, half},
                                    p.position + Vec2{-half, half}};
        const Color c = Color::lerp(startColor, endColor, t);
        if (sprite) context.spriteQuad(sprite, q, c, false, false);
        else context.worldQuad(nullptr, q, RenderContext::kFullUv, c);
    }
}

}  // namespace rt
