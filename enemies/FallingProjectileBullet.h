#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/data/TemplateRef.h"
#include "world/IPooledSpawner.h"

/// A row of shells hung in the air around this point; after `delay` seconds they all fall.
class FallingProjectileBullet final : public rt::Behaviour, public IPooledSpawner {
public:
    // Configured.
    rt::TemplateRef bullet;          ///< a FallingProjectileBulletBullet
    float speed = 10;                ///< units/s of the fall
    float delay = 1;                 ///< seconds the row hangs
    float space = 1.5f;              ///< units between shells
    int numberBullet = 4;

    // Run-time state.
    std::vector<rt::EntityRef> bullets;

    /// Sets the row up before it is activated (it is spawned inactive).
    void Init(int count, float hangSeconds, float fallSpeed, float spacing);
    /// Drops every shell of the row.
    void Action();

    void preloadSpawns(SpawnSystemHelper& pool) const override;
    void onEnable() override;
    void update() override;

private:
    float dropsAt_ = -1;  // game time, -1 once dropped; a due time rather than an invoke, as the row is pooled
};
