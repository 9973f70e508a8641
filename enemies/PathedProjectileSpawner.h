#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/data/TemplateRef.h"

/// Sends a PathedProjectile to `Destination` every `fireRate` seconds while the level plays.
class PathedProjectileSpawner final : public rt::Behaviour {
public:
    // Configured.
    rt::EntityRef Destination;
    rt::TemplateRef Projectile;      ///< a PathedProjectile
    rt::TemplateRef SpawnEffect;
    const rt::AudioClip* spawnSound = nullptr;
    float spawnSoundVolume = 0.5f;
    float speed = 0;                 ///< units/s
    float fireRate = 0;              ///< seconds between shots

    // Run-time state.
    float nextFireRate = 0;          ///< game time of the last shot

    void awake() override;
    void update() override;

private:
    void fire();
};
