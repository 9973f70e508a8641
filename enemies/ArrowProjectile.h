#pragma once
#include <cstdint>

#include "player/weapons/Projectile.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/data/TemplateRef.h"
#include "session/IListener.h"

namespace rt {
class Rigidbody2D;
}

/// An arrow on a physical arc: it finishes whatever it strikes, sticks in anything else for a
/// while, and always ends in a blast.
class ArrowProjectile final : public Projectile, public IListener {
public:
    using Clip = const rt::AudioClip*;

    // Configured.
    bool parentToHitObject = true;     ///< sticks to what it hit and moves with it
    bool destroyWhenContact = false;   ///< explodes at once, wherever it lands
    rt::TemplateRef DestroyEffect;     ///< pooled
    rt::TemplateRef _grenade;          ///< the blast at the end
    int explosionDamage = 100;
    float explosionRadius = 1;         ///< units
    Clip soundHitEnemy = nullptr;
    float soundHitEnemyVolume = 0.5f;
    Clip soundHitNothing = nullptr;
    float soundHitNothingVolume = 0.5f;

    // Run-time state.
    rt::Rigidbody2D* rig = nullptr;

    /// Flies from here at `velocityForce` (units/s), pulled by `gravityScale` times gravity.
    void Init(rt::Vec2 velocityForce, float gravityScale);

    void awake() override;
    void onEnable() override;
    /// The sweep, until the frame after the arrow stopped: stuck, it strikes nothing more.
    void update() override;

protected:
    void OnCollideTakeDamage(const rt::RaycastHit& hit, ICanTakeDamage& struck) override;
    void OnCollideOther(const rt::RaycastHit& hit) override;

private:
    rt::Routine ending(float delay);
    rt::Rigidbody2D* body();

    int64_t stoppedAtFrame_ = -1;
};
