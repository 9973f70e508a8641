#pragma once
#include <vector>

#include "player/weapons/Projectile.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/data/TemplateRef.h"
#include "session/BulletFeature.h"
#include "session/ICanTakeDamage.h"

namespace rt {
class Collider;
}

/// The ordinary bullet: flies straight (or homes in) for a lifetime, damages the first target it
/// meets, dies on anything else, and can itself be shot down. Powered darts explode when they die.
class SimpleProjectile : public Projectile, public ICanTakeDamage {
public:
    using Clip = const rt::AudioClip*;

    // Configured.
    rt::TemplateRef DestroyEffect;   ///< pooled effect where it dies
    int pointToGivePlayer = 0;       ///< points when the character's bullet shoots it down
    float timeToLive = 2;            ///< seconds of flight
    rt::TemplateRef newBulletEffect; ///< powered darts: made where they die and exploded at once
    Clip soundHitEnemy = nullptr;
    float soundHitEnemyVolume = 0.5f;
    Clip soundHitNothing = nullptr;
    float soundHitNothingVolume = 0.5f;
    BulletFeature bulletFeature = BulletFeature::Normal;  ///< what the hit does to a target that feels it

    // Run-time state.
    float timeLiveCounter = 0;       ///< seconds of flight left
    bool isDestroy = false;          ///< already destroyed in this flight

    void onEnable() override;
    void update() override;
    void onDisable() override;

    /// Shot down by another bullet or a blow.
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;
    /// Ends the flight once: destroy effect, the powered blast, back to the pool.
    void DestroyProjectile();

protected:
    void OnCollideTakeDamage(const rt::RaycastHit& hit, ICanTakeDamage& damaged) override;
    void OnCollideOther(const rt::RaycastHit& hit) override;

private:
    void hurt(const rt::RaycastHit& hit, ICanTakeDamage& damaged, rt::Entity* owner);
    void scanForTarget();
    void chaseTarget();

    std::vector<rt::Collider*> found_;  // homing scan results, reused
};
