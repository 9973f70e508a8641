/*
 * Shared hit and death steps for bosses, written as static helpers: the caller owns the health
 * value, which takeHit lowers in place and may leave below zero.
 */
#include "bosses/BossBody.h"

#include "enemies/HealthBarEnemyNew.h"
#include "runtime/core/Entity.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/CircleCollider2D.h"

bool BossBody::takeHit(int damage, int& currentHealth, int health, const rt::EntityRef& healthBar) {
    currentHealth -= damage;
    // Converted to float first: 30 of 120 gives 0.25, where integer division would give 0.
    if (auto* bar = healthBar ? healthBar->get<HealthBarEnemyNew>() : nullptr)
        bar->UpdateValue(static_cast<float>(currentHealth) / static_cast<float>(health));
    return currentHealth <= 0;
}

void BossBody::disableColliders(rt::Entity& boss) {
    for (const auto& b : boss.behaviours()) {
        if (auto* box = b->as<rt::BoxCollider2D>()) box->setEnabled(false);
        if (auto* circle = b->as<rt::CircleCollider2D>()) circle->setEnabled(false);
    }
}
