#pragma once
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"

namespace rt {
class Entity;
}

/// What the self-contained enemies take from the scene's effect pool.
class EnemyPool {
public:
    /// One copy of the pooled effect `fx` shown at `at`; nothing without an effect or a pool.
    static void place(rt::TemplateRef fx, rt::Vec2 at);
    /// One pooled Projectile of `shot` launched from `at` along `direction` for `owner`; a negative
    /// damage or speed keeps the shot's own.
    static void shoot(rt::TemplateRef shot, rt::Vec2 at, rt::Entity& owner, rt::Vec2 direction, int damage, float speed);
};
