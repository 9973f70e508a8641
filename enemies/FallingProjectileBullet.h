#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/data/TemplateRef.h"

/// A row of shells hung in the air around this point; after `delay` seconds they all fall.
class FallingProjectileBullet final : public rt::Behaviour {
public:
    // Configured.
    rt::TemplateRef bullet;          ///< a FallingProjectileBulletBullet
    float speed = 10;                ///< units/s of the fall
    float delay = 1;                 ///< seconds the row hangs
    float space = 1.5f;              ///< units between shells
    int numberBullet = 4;

    // Run-time state.
    std::vector<rt::EntityRef> bullets;

    /// Sets the row up before it is created (right after instantiating it inactive).
    void Init(int count, float hangSeconds, float fallSpeed, float spacing);
    /// Drops every shell of the row.
    void Action();

    void start() override;
};
