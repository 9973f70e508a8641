#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/data/TemplateRef.h"
#include "world/IPooledSpawner.h"

/// A burst of one bullet to the right (and one to the left when two-way), launched on activation.
class TornadoBullet final : public rt::Behaviour, public IPooledSpawner {
public:
    bool TA_twoDirection = true;
    int damagePerBullet = 50;
    rt::TemplateRef projectile;
    float bulletSpeed = 5;      ///< units per second
    const rt::AudioClip* sound = nullptr;

    /// Set before activation.
    void Init(bool twoDirection, int damage, float speed);

    void preloadSpawns(SpawnSystemHelper& pool) const override;
    void awake() override;
    void onEnable() override;
};
