#pragma once
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"
#include "world/IPooledSpawner.h"

/// A drifting ammunition crate: shot, it bursts into a random pickup.
class BulletCarrierControl final : public rt::Behaviour, public ICanTakeDamage, public IPooledSpawner {
public:
    float speed = 2;                        ///< units per second along its right axis
    rt::TemplateRef destroyObj;             ///< the pooled effect shown where it bursts
    std::vector<rt::TemplateRef> dropBullet;///< one of these is dropped
    const rt::AudioClip* soundDestroy = nullptr;

    void awake() override;
    void preloadSpawns(SpawnSystemHelper& pool) const override;
    void update() override;
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;

private:
    bool burst_ = false;
};
